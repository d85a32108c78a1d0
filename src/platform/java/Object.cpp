/*
 * Creates Java objects, reads static fields and calls methods by name. Each operation opens its
 * own Jni scope, looks up the class and member anew, and checks for a Java exception. Results
 * leave the scope only as wrapped global references or C++ strings, never as local references.
 */
#include "platform/java/Object.h"

#include "platform/java/Jni.h"

namespace Trunel::Java {
namespace {

/// The arguments of one call, with the signature of the method that takes them.
class ArgumentList {
public:
    // Converted texts are local references in the caller's Jni scope, so the list must not outlive
    // it.
    ArgumentList(const Jni& jni, std::initializer_list<Argument> arguments) : m_Jni(jni)
    {
        for (const Argument& argument : arguments)
            std::visit([this](const auto& value) { Add(value); }, argument);
    }

    // A bool, an int and a text give "(ZILjava/lang/String;)V".
    std::string GetSignature() const { return "(" + m_Types + ")V"; }
    const jvalue* GetValues() const { return m_Values.data(); }

private:
    void Add(bool value) { Add("Z", {.z = value}); }
    void Add(std::int32_t value) { Add("I", {.i = value}); }
    void Add(std::int64_t value) { Add("J", {.j = value}); }
    void Add(const NullableString& text) { Add("Ljava/lang/String;", {.l = text ? m_Jni.ToJava(*text) : nullptr}); }
    void Add(const Object& object) { Add(Jni::SignatureOf(object), {.l = Jni::Unwrap(object)}); }

    // Type and value are added together, which keeps the signature and the values in the same
    // order.
    void Add(std::string_view type, jvalue value)
    {
        m_Types += type;
        m_Values.push_back(value);
    }

    const Jni& m_Jni;
    std::string m_Types;
    std::vector<jvalue> m_Values;
};

jobject RequireInstance(const Object& object)
{
    if (!object)
        throw JavaException("The Java object is null.");
    return Jni::Unwrap(object);
}

} // namespace

Object Object::New(const std::string& className)
{
    const Jni jni;
    jclass type = jni.FindClass(className);
    // JNI knows a constructor as a void method called <init>.
    return jni.Wrap(jni.Checked(jni->NewObject(type, jni.FindMethod(type, "<init>", "()V"))), className);
}

Object Object::GetStaticField(const std::string& className, const char* name, const std::string& fieldClassName)
{
    const Jni jni;
    jclass type = jni.FindClass(className);
    // The field's declared type is part of the lookup, so the name alone does not find it.
    jfieldID field = jni.Checked(jni->GetStaticFieldID(type, name, Jni::SignatureOf(fieldClassName).c_str()));
    return jni.Wrap(jni->GetStaticObjectField(type, field), fieldClassName);
}

void Object::Call(const char* method, std::initializer_list<Argument> arguments) const
{
    const Jni jni;
    // JNI does not test for a null receiver, so this must come before the lookup.
    jobject self = RequireInstance(*this);
    const ArgumentList list(jni, arguments);
    jni->CallVoidMethodA(self, jni.FindMethodOf(self, method, list.GetSignature().c_str()), list.GetValues());
    jni.Check();
}

std::string Object::ToString() const
{
    const Jni jni;
    jobject self = RequireInstance(*this);
    jmethodID toString = jni.FindMethodOf(self, "toString", "()Ljava/lang/String;");
    // A toString that returns null reads as the empty text.
    return jni.FromJava(jni.Checked(jni->CallObjectMethod(self, toString))).value_or("");
}

} // namespace Trunel::Java
