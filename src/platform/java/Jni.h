#pragma once

#include "platform/java/Object.h"

#include <atomic>

#include <jni.h>

namespace Trunel::Java {

/// This thread's way into the virtual machine, for one scope. The local references made in the scope end with it.
/// For this folder only.
class Jni {
public:
    /// Null before the virtual machine has started, and once it has stopped.
    static inline std::atomic<JavaVM*> Machine = nullptr;

    /// Attaches a thread that is not attached. Throws JavaException when there is no virtual machine.
    Jni();
    ~Jni();
    Jni(const Jni&) = delete;
    Jni& operator=(const Jni&) = delete;

    JNIEnv* operator->() const { return m_Env; }

    /// Turns a pending Java exception into a JavaException.
    void Check() const;
    template <class Result>
    Result Checked(Result result) const
    {
        Check();
        return result;
    }

    jclass FindClass(std::string_view className) const;
    jmethodID FindMethod(jclass type, const char* name, const char* signature) const;
    jmethodID FindMethodOf(jobject object, const char* name, const char* signature) const;

    // Through UTF-16: what JNI calls UTF-8 has other bytes for NUL and for emoji.
    jstring ToJava(std::string_view text) const;
    NullableString FromJava(jobject text) const;

    Object Wrap(jobject local, std::string className) const;
    static jobject Unwrap(const Object& object) { return static_cast<jobject>(object.m_Reference.get()); }

    static std::string SignatureOf(std::string_view className);
    static std::string SignatureOf(const Object& object) { return SignatureOf(object.m_ClassName); }

private:
    JavaVM* m_Machine = Machine;
    JNIEnv* m_Env = nullptr;
    bool m_IsAttachedHere = false;
};

} // namespace Trunel::Java
