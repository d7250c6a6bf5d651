package org.tidyhouse.test;

/** Test double of the engine's player class: hands out the current activity. */
public final class TestHost {
    private static android.content.Context context = new android.app.Activity("com.tidyhouse.game");

    private TestHost() {}

    public static android.content.Context getContext() {
        return context;
    }

    public static void setPackageName(String packageName) {
        context = new android.app.Activity(packageName);
    }

    /** A Java thread of its own makes the call, as a native SDK's UI thread would. */
    public static void fromOtherThread(com.quiloads.quiloplugin.IAdNotifier listener, int network, int index)
            throws InterruptedException {
        Thread t = new Thread(() -> listener.OnAdLoaded(network, index));
        t.start();
        t.join();
    }

    /** Whether calling the listener threw, and what: "none" or the exception's class and text. */
    public static String callReleased(com.quiloads.quiloplugin.IAdNotifier listener) {
        try {
            listener.OnAdClosed(0, 0);
            return "none";
        } catch (RuntimeException e) {
            return e.toString();
        }
    }

    /** Java's own uses of a proxy that must not reach native code. */
    public static String objectMethods(Object proxy) {
        return proxy.equals(proxy) + " " + (proxy.hashCode() == System.identityHashCode(proxy)) + " "
                + proxy.toString().startsWith("com.quiloads.quiloplugin.IAdNotifier@");
    }
}
