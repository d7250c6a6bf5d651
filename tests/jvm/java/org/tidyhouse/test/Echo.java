package org.tidyhouse.test;

/** Gives back what it was given, so a test sees what crossed the bridge both ways. */
public final class Echo {
    private Echo() {}

    public static String text(String s) { return s; }

    public static String[] texts(String[] s) { return s; }

    /** The UTF-16 code units of s, in hexadecimal: what Java holds, not what comes back. */
    public static String units(String s) {
        StringBuilder b = new StringBuilder();
        for (int i = 0; i < s.length(); ++i) {
            if (i > 0) b.append(' ');
            b.append(String.format("%04X", (int) s.charAt(i)));
        }
        return b.toString();
    }

    public static int sum(int a, int b) { return a + b; }

    public static boolean not(boolean b) { return !b; }

    public static String describe(Object o) { return Recorder.describe(o); }

    public static void fail(String why) { throw new UnsupportedOperationException(why); }
}
