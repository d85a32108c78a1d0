/*
 * Lets Java call a C++ object through an interface. GetJavaObject makes a Java handler that holds
 * the address of the proxy's weak pointer, and asks it for an implementation of the interface. The
 * handler's native method arrives in Forward, which locks that pointer, converts the arguments and
 * calls Invoke. The destructor detaches the handler.
 */
#include "platform/java/Proxy.h"

#include "platform/engine/core/Console.h"
#include "platform/java/Jni.h"

#include <bit>

namespace Trunel::Java {
namespace {

constexpr const char* HandlerClass = "trunel.player.NativeProxy";

// Whatever is not null, a String or a Boolean must have a longValue method: an Integer 7 arrives
// as a 64-bit 7, and a Double 2.7 would lose its fraction.
Value Unbox(const Jni& jni, jobject boxed)
{
    if (!boxed)
        return nullptr;
    if (jni->IsInstanceOf(boxed, jni.FindClass("java.lang.String")))
        return *jni.FromJava(boxed);
    if (jni->IsInstanceOf(boxed, jni.FindClass("java.lang.Boolean")))
        return jni.Checked(jni->CallBooleanMethod(boxed, jni.FindMethodOf(boxed, "booleanValue", "()Z"))) != JNI_FALSE;
    return jni.Checked(jni->CallLongMethod(boxed, jni.FindMethodOf(boxed, "longValue", "()J")));
}

/// Null when the proxy has gone. The monitor keeps its destructor from finishing meanwhile.
std::shared_ptr<Proxy> FindTarget(const Jni& jni, jobject handler)
{
    jfieldID field = jni.Checked(jni->GetFieldID(jni->GetObjectClass(handler), "target", "J"));
    jni->MonitorEnter(handler);
    const auto* self = std::bit_cast<const std::weak_ptr<Proxy>*>(jni->GetLongField(handler, field));
    // The weak pointer lies inside the proxy, so it is read under the monitor. Once locked, the
    // shared pointer keeps the proxy alive without it.
    std::shared_ptr<Proxy> target = self ? self->lock() : nullptr;
    jni->MonitorExit(handler);
    return target;
}

void JNICALL Forward(JNIEnv*, jobject handler, jstring method, jobjectArray arguments)
{
    if (!Jni::Machine)
        return;
    // No C++ exception may unwind into the Java frames that called this.
    Engine::Guarded([&] {
        const Jni jni;
        const std::shared_ptr<Proxy> target = FindTarget(jni, handler);
        if (!target)
            return;
        ValueList values;
        for (jsize i = 0, count = jni->GetArrayLength(arguments); i < count; ++i)
            values.push_back(Unbox(jni, jni.Checked(jni->GetObjectArrayElement(arguments, i))));
        target->Invoke(*jni.FromJava(method), values);
    });
}

Object CreateHandler(const Jni& jni, const std::weak_ptr<Proxy>& target)
{
    jclass type = jni.FindClass(HandlerClass);
    const JNINativeMethod forward{const_cast<char*>("forward"),
                                  const_cast<char*>("(Ljava/lang/String;[Ljava/lang/Object;)V"),
                                  reinterpret_cast<void*>(&Forward)};
    jni.Checked(jni->RegisterNatives(type, &forward, 1));
    jmethodID constructor = jni.FindMethod(type, "<init>", "(J)V");
    // The address is kept, not the value, so the target must be the proxy's own member and not a
    // temporary.
    return jni.Wrap(jni.Checked(jni->NewObject(type, constructor, std::bit_cast<jlong>(&target))), HandlerClass);
}

} // namespace

Proxy::~Proxy()
{
    // The handler is null if Java never asked for the object. The weak pointer has already expired
    // here, so a call arriving before the detach finds no target.
    if (m_Handler && Jni::Machine)
        Engine::Guarded([this] { m_Handler.Call("detach"); });
}

const Object& Proxy::GetJavaObject()
{
    if (m_JavaObject)
        return m_JavaObject;
    const Jni jni;
    // Needs a shared_ptr that owns the proxy; without one the pointer stays empty and calls are
    // dropped.
    m_Self = weak_from_this();
    m_Handler = CreateHandler(jni, m_Self);
    jobject handler = Jni::Unwrap(m_Handler);
    jmethodID implement = jni.FindMethodOf(handler, "implement", "(Ljava/lang/String;)Ljava/lang/Object;");
    jobject instance = jni.Checked(jni->CallObjectMethod(handler, implement, jni.ToJava(m_InterfaceName)));
    // Wrapped under the interface's name, so that it matches parameters declared with that
    // interface.
    m_JavaObject = jni.Wrap(instance, m_InterfaceName);
    return m_JavaObject;
}

} // namespace Trunel::Java
