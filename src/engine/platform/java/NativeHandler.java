package com.pairpath.bridge;

import java.lang.reflect.InvocationHandler;
import java.lang.reflect.Method;
import java.lang.reflect.Proxy;

/** Implements a Java interface by handing each call to C++ (JavaProxy), keyed by a native id. */
public final class NativeHandler implements InvocationHandler {
    private final long id;

    private NativeHandler(long id) {
        this.id = id;
    }

    public static Object create(Class<?> iface, long id) {
        return Proxy.newProxyInstance(iface.getClassLoader(), new Class<?>[] {iface}, new NativeHandler(id));
    }

    @Override
    public Object invoke(Object proxy, Method method, Object[] args) {
        if (method.getDeclaringClass() == Object.class) {
            switch (method.getName()) {
                case "equals": return proxy == args[0];
                case "hashCode": return System.identityHashCode(proxy);
                default: return "NativeHandler#" + id;
            }
        }
        invokeNative(id, method.getName(), args == null ? new Object[0] : args);
        return defaultValue(method.getReturnType());
    }

    // Listener methods return nothing; a primitive answer must still be a value, not null.
    private static Object defaultValue(Class<?> type) {
        if (!type.isPrimitive() || type == void.class) return null;
        if (type == boolean.class) return false;
        if (type == char.class) return (char) 0;
        if (type == byte.class) return (byte) 0;
        if (type == short.class) return (short) 0;
        if (type == int.class) return 0;
        if (type == long.class) return 0L;
        if (type == float.class) return 0f;
        return 0d;
    }

    private static native void invokeNative(long id, String method, Object[] args);
}
