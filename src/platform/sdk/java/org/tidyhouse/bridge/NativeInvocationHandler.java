package org.tidyhouse.bridge;

import java.lang.reflect.InvocationHandler;
import java.lang.reflect.Method;
import java.lang.reflect.Proxy;

/**
 * Backs a proxy of a Java interface with native code: every call of one of the interface's
 * methods goes to the native side with the method's name and its arguments. The native side
 * knows its handler by {@code handle}; once it has let go of it, calls throw
 * IllegalStateException.
 */
public final class NativeInvocationHandler implements InvocationHandler {
    private final long handle;
    private final String interfaceName;

    private NativeInvocationHandler(long handle, String interfaceName) {
        this.handle = handle;
        this.interfaceName = interfaceName;
    }

    public static Object newProxy(Class<?> iface, long handle) {
        return Proxy.newProxyInstance(iface.getClassLoader(), new Class<?>[] {iface},
                                      new NativeInvocationHandler(handle, iface.getName()));
    }

    @Override
    public Object invoke(Object proxy, Method method, Object[] args) {
        // Collections and logs that hold the proxy ask these; they never reach native code.
        if (method.getDeclaringClass() == Object.class) {
            switch (method.getName()) {
                case "equals":
                    return proxy == args[0];
                case "hashCode":
                    return System.identityHashCode(proxy);
                default:
                    return interfaceName + "@" + Integer.toHexString(System.identityHashCode(proxy));
            }
        }
        invokeNative(handle, method.getName(), args == null ? new Object[0] : args);
        return defaultValue(method.getReturnType());
    }

    // A proxy must not answer a primitive result with null (that throws in the caller).
    private static Object defaultValue(Class<?> type) {
        if (!type.isPrimitive() || type == void.class) return null;
        if (type == boolean.class) return Boolean.FALSE;
        if (type == char.class) return Character.valueOf('\0');
        if (type == byte.class) return Byte.valueOf((byte) 0);
        if (type == short.class) return Short.valueOf((short) 0);
        if (type == int.class) return Integer.valueOf(0);
        if (type == long.class) return Long.valueOf(0L);
        if (type == float.class) return Float.valueOf(0f);
        return Double.valueOf(0d);
    }

    private static native void invokeNative(long handle, String method, Object[] args);
}
