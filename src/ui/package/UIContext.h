#pragma once

namespace Trunel {

class UIPackageLoadTaskManager;
class UIPackageReference;

/// How the tasks of one UIManager reach its workers.
struct UIContext {
    UIPackageReference* Packages = nullptr;
    UIPackageLoadTaskManager* PackageLoads = nullptr;
};

} // namespace Trunel
