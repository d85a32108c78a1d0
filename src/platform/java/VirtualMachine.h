#pragma once

#include "platform/java/Object.h"

namespace Trunel::Java {

/// The desktop's Java virtual machine: that of JAVA_HOME, or else of the JDK that built the program. Its library is
/// opened only here. A process can start one once, and destroys it on the same thread.
///
/// It takes over SIGSEGV and its kin, and passes those that are not its own to the handlers that it found.
class VirtualMachine {
public:
    /// The class path has to hold trunel.jar. Throws JavaException.
    explicit VirtualMachine(const std::string& classPath, std::vector<std::string> options = {});
    ~VirtualMachine();
    VirtualMachine(const VirtualMachine&) = delete;
    VirtualMachine& operator=(const VirtualMachine&) = delete;

    /// Makes a new instance of that class the current activity. Throws JavaException.
    void StartActivity(std::string_view className);
};

/// Null when there is none, as without a virtual machine.
Object GetCurrentActivity();

} // namespace Trunel::Java
