#include "platform/java/VirtualMachine.h"

#include "platform/engine/core/Console.h"
#include "platform/java/Jni.h"

#include <fmt/format.h>

#include <cstdlib>

#include <dlfcn.h>

#ifdef __SANITIZE_ADDRESS__
// A virtual machine does not give its own memory back.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libjvm.so\nleak:libjava.so\nleak:libjimage.so\nleak:libzip.so\n";
}
#endif

namespace Trunel::Java {
namespace {

constexpr const char* PlayerClass = "trunel.player.Player";

decltype(&JNI_CreateJavaVM) OpenLibrary()
{
    const char* home = std::getenv("JAVA_HOME");
    const std::string path = fmt::format("{}/lib/server/libjvm.so", home && *home ? home : TRUNEL_JDK);
    void* library = dlopen(path.c_str(), RTLD_NOW);
    void* create = library ? dlsym(library, "JNI_CreateJavaVM") : nullptr;
    if (!create)
        throw JavaException(fmt::format("There is no Java virtual machine: {}", dlerror()));
    return reinterpret_cast<decltype(&JNI_CreateJavaVM)>(create);
}

bool HasBusyThreads()
{
    const Jni jni;
    jclass player = jni.FindClass(PlayerClass);
    jmethodID method = jni.Checked(jni->GetStaticMethodID(player, "hasBusyThreads", "()Z"));
    return jni.Checked(jni->CallStaticBooleanMethod(player, method)) != JNI_FALSE;
}

} // namespace

VirtualMachine::VirtualMachine(const std::string& classPath, std::vector<std::string> options)
{
    options.push_back("-Djava.class.path=" + classPath);
    // SIGINT and SIGTERM stay with the program, for its quit path.
    options.emplace_back("-Xrs");
    // The machine fences off the main thread's stack at this size, also for native code.
    options.emplace_back("-Xss8m");
    // An SDK's glue is light work: few threads, and no files left behind.
    options.insert(options.end(), {"-XX:+UseSerialGC", "-XX:TieredStopAtLevel=1", "-XX:-UsePerfData"});

    std::vector<JavaVMOption> list;
    list.reserve(options.size());
    for (std::string& option : options)
        list.push_back({option.data(), nullptr});
    JavaVMInitArgs arguments{JNI_VERSION_1_6, static_cast<jint>(list.size()), list.data(), JNI_FALSE};
    JavaVM* machine = nullptr;
    void* env = nullptr;
    if (const jint status = OpenLibrary()(&machine, &env, &arguments); status != JNI_OK)
        throw JavaException(fmt::format("The Java virtual machine did not start (JNI error {}).", status));
    Jni::Machine = machine;
}

VirtualMachine::~VirtualMachine()
{
    // Quitting does not wait for the activity's threads: with any of those, the machine ends with the process.
    bool mayStop = false;
    Engine::Guarded([&] { mayStop = !HasBusyThreads(); });
    JavaVM* machine = Jni::Machine.exchange(nullptr);
    if (mayStop)
        machine->DestroyJavaVM();
}

void VirtualMachine::StartActivity(std::string_view className)
{
    const Jni jni;
    jclass player = jni.FindClass(PlayerClass);
    jmethodID method = jni.Checked(jni->GetStaticMethodID(player, "startActivity", "(Ljava/lang/String;)V"));
    jni->CallStaticVoidMethod(player, method, jni.ToJava(className));
    jni.Check();
}

Object GetCurrentActivity()
{
    return Jni::Machine ? Object::GetStaticField(PlayerClass, "currentActivity", "java.lang.Object") : Object();
}

} // namespace Trunel::Java
