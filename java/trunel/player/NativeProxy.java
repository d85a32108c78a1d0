package trunel.player;

import java.lang.reflect.InvocationHandler;
import java.lang.reflect.Method;
import java.lang.reflect.Proxy;

/** Implements an interface of void methods by handing each call to the runtime, on the caller's thread. */
final class NativeProxy implements InvocationHandler {
    /** The address of the native side, or 0 once that has gone. The runtime uses it under this object's monitor. */
    private long target;

    NativeProxy(long target) {
        this.target = target;
    }

    Object implement(String interfaceName) throws ClassNotFoundException {
        Class<?> type = Class.forName(interfaceName);
        return Proxy.newProxyInstance(type.getClassLoader(), new Class<?>[] {type}, this);
    }

    synchronized void detach() {
        target = 0;
    }

    @Override
    public Object invoke(Object proxy, Method method, Object[] arguments) throws ReflectiveOperationException {
        if (method.getDeclaringClass() == Object.class) {
            return method.getName().equals("equals") ? proxy == arguments[0] : method.invoke(this);
        }
        forward(method.getName(), arguments != null ? arguments : new Object[0]);
        return null;
    }

    private native void forward(String method, Object[] arguments);
}
