/*
 * Gives native code a scoped entry into the Java virtual machine. The constructor finds or
 * attaches the thread and opens a frame for local references; the destructor closes them in
 * reverse. Each JNI call that can throw must be followed by Check or Checked before the next one,
 * which turns a pending Java exception into a C++ one. Text crosses as UTF-16, and an object that
 * has to outlive the scope leaves it through Wrap, as a global reference.
 */
#include "platform/java/Jni.h"

#include "platform/engine/core/Console.h"

#include <utility>

namespace Trunel::Java {
namespace {

// This is the capacity the frame guarantees at the start, not a hard limit.
constexpr jint LocalReferenceCount = 64;

constexpr char32_t FirstHighSurrogate = 0xD800;
constexpr char32_t FirstLowSurrogate = 0xDC00;
constexpr char32_t SurrogateCount = 0x400;
constexpr char32_t FirstPairedCodePoint = 0x10000;

bool IsSurrogate(char32_t unit, char32_t first)
{
    return unit >= first && unit < first + SurrogateCount;
}

std::vector<jchar> ToUtf16(std::string_view text)
{
    std::vector<jchar> units;
    // JNI wants an address even for the empty text.
    units.reserve(text.size() + 1);
    while (!text.empty()) {
        const char32_t codePoint = Strings::TakeCodePoint(text);
        if (codePoint < FirstPairedCodePoint) {
            units.push_back(codePoint);
        } else {
            // U+1F600 less 0x10000 is 0xF600; divided by 0x400 that is 0x3D, which gives the high
            // half 0xD83D.
            units.push_back(FirstHighSurrogate + (codePoint - FirstPairedCodePoint) / SurrogateCount);
            // No subtraction is needed, as 0x10000 is a multiple of 0x400: U+1F600 leaves 0x200,
            // which gives 0xDE00.
            units.push_back(FirstLowSurrogate + codePoint % SurrogateCount);
        }
    }
    return units;
}

/// Half a pair reads as U+FFFD.
std::string FromUtf16(const std::vector<jchar>& units)
{
    std::string text;
    for (std::size_t i = 0; i < units.size(); ++i) {
        char32_t codePoint = units[i];
        const bool isHigh = IsSurrogate(codePoint, FirstHighSurrogate);
        if (isHigh && i + 1 < units.size() && IsSurrogate(units[i + 1], FirstLowSurrogate)) {
            // Moves past the low half too, so that the loop does not read it again by itself.
            const char32_t low = units[++i] - FirstLowSurrogate;
            codePoint = FirstPairedCodePoint + (codePoint - FirstHighSurrogate) * SurrogateCount + low;
        } else if (isHigh || IsSurrogate(codePoint, FirstLowSurrogate)) {
            codePoint = U'\uFFFD';
        }
        Strings::AppendCodePoint(text, codePoint);
    }
    return text;
}

// Runs on whichever thread drops the last copy of an Object, so it opens a scope of its own, which
// attaches the thread if need be. Once the machine has stopped there is nothing left to delete.
void DeleteGlobalReference(void* reference)
{
    if (Jni::Machine)
        Engine::Guarded([&] { Jni()->DeleteGlobalRef(static_cast<jobject>(reference)); });
}

} // namespace

Jni::Jni()
{
    // The member took its value from Machine once, so this scope keeps using the same machine even
    // if Machine is set to null meanwhile.
    if (!m_Machine)
        throw JavaException("No Java virtual machine is running.");
    auto** env = reinterpret_cast<void**>(&m_Env);
    // GetEnv succeeds on Java's own threads and inside an outer Jni scope. Only the scope that
    // attached the thread detaches it, so scopes can be nested.
    m_IsAttachedHere = m_Machine->GetEnv(env, JNI_VERSION_1_6) != JNI_OK;
    // A daemon thread does not hold up the shutdown of the virtual machine.
    if (m_IsAttachedHere && m_Machine->AttachCurrentThreadAsDaemon(env, nullptr) != JNI_OK)
        throw JavaException("The thread cannot be attached to the Java virtual machine.");
    if (m_Env->PushLocalFrame(LocalReferenceCount) != JNI_OK) {
        m_Env->ExceptionClear();
        throw JavaException("The Java virtual machine is out of memory.");
    }
}

Jni::~Jni()
{
    // The frame must go while the thread is still attached. No local reference from this scope may
    // be used after it.
    m_Env->PopLocalFrame(nullptr);
    if (m_IsAttachedHere)
        m_Machine->DetachCurrentThread();
}

void Jni::Check() const
{
    if (!m_Env->ExceptionCheck())
        return;
    jthrowable error = m_Env->ExceptionOccurred();
    // Few JNI functions may be called while an exception is pending, so it is cleared before the
    // calls that describe it.
    m_Env->ExceptionClear();

    // Without Check: describing the exception may throw another, and so on.
    jmethodID toString = m_Env->GetMethodID(m_Env->GetObjectClass(error), "toString", "()Ljava/lang/String;");
    jobject description = toString ? m_Env->CallObjectMethod(error, toString) : nullptr;
    // This also covers a failed lookup of toString, which leaves an exception of its own.
    if (m_Env->ExceptionCheck()) {
        m_Env->ExceptionClear();
        description = nullptr;
    }
    throw JavaException(FromJava(description).value_or("A Java exception without a description."));
}

jclass Jni::FindClass(std::string_view className) const
{
    // JNI wants slashes: java.lang.String is looked up as java/lang/String. A class that cannot be
    // found throws here, so callers need no null test.
    return Checked(m_Env->FindClass(Strings::Replace(className, '.', '/').c_str()));
}

jmethodID Jni::FindMethod(jclass type, const char* name, const char* signature) const
{
    return Checked(m_Env->GetMethodID(type, name, signature));
}

jmethodID Jni::FindMethodOf(jobject object, const char* name, const char* signature) const
{
    return FindMethod(m_Env->GetObjectClass(object), name, signature);
}

jstring Jni::ToJava(std::string_view text) const
{
    const std::vector<jchar> units = ToUtf16(text);
    if (!std::in_range<jsize>(units.size()))
        throw JavaException("The text is too long for Java.");
    // The length is passed explicitly, so a NUL within the text does not end it.
    return Checked(m_Env->NewString(units.data(), static_cast<jsize>(units.size())));
}

NullableString Jni::FromJava(jobject text) const
{
    // A null String stays distinct from an empty one.
    if (!text)
        return std::nullopt;
    const jsize length = m_Env->GetStringLength(static_cast<jstring>(text));
    std::vector<jchar> units(length);
    if (length > 0)
        m_Env->GetStringRegion(static_cast<jstring>(text), 0, length, units.data());
    return FromUtf16(units);
}

Object Jni::Wrap(jobject local, std::string className) const
{
    Object object;
    object.m_ClassName = std::move(className);
    // A global reference outlives the local frame and is valid on every thread. A null result
    // still keeps its class name, which SignatureOf needs when the object is passed as an
    // argument.
    if (local)
        object.m_Reference = std::shared_ptr<void>(m_Env->NewGlobalRef(local), DeleteGlobalReference);
    return object;
}

std::string Jni::SignatureOf(std::string_view className)
{
    return "L" + Strings::Replace(className, '.', '/') + ";";
}

} // namespace Trunel::Java
