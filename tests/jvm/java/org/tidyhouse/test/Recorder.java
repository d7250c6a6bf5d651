package org.tidyhouse.test;

import java.util.ArrayList;
import java.util.Arrays;
import java.util.List;

/**
 * What the test doubles were called with, one line per call: the method and each argument as
 * its Java type and value, e.g. "QuiloSDK.SetGravity(int:53)". Types are the runtime types the
 * values arrived as, so a line also shows that the bridge chose the right overload.
 */
public final class Recorder {
    private static final List<String> calls = new ArrayList<>();

    private Recorder() {}

    public static synchronized void record(String call) {
        calls.add(call);
    }

    public static void record(String method, Object... args) {
        StringBuilder b = new StringBuilder(method).append('(');
        for (int i = 0; i < args.length; ++i) {
            if (i > 0) b.append(", ");
            b.append(describe(args[i]));
        }
        record(b.append(')').toString());
    }

    /** The calls recorded since the last take, oldest first. */
    public static synchronized String[] take() {
        String[] out = calls.toArray(new String[0]);
        calls.clear();
        return out;
    }

    static String describe(Object v) {
        if (v == null) return "null";
        if (v instanceof Integer) return "int:" + v;
        if (v instanceof Boolean) return "boolean:" + v;
        if (v instanceof String) return "String:" + v;
        if (v instanceof String[]) return "String[]:" + Arrays.toString((String[]) v);
        if (v instanceof android.app.Activity) return "Activity:" + ((android.app.Activity) v).getPackageName();
        if (v instanceof com.quiloads.quiloplugin.IAdNotifier) return "IAdNotifier";
        if (v instanceof com.ririredazev.support.IPopups) return "IPopups";
        return v.getClass().getName();
    }
}
