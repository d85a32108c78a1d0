#pragma once

#include "ui/package/UIPackageObject.h"

namespace Trunel {

/// The registry of UI packages: which are loaded or loading, who holds them, and which can go. Misuse is logged, and
/// changes nothing.
class UIPackageReference {
public:
    UIPackageReference() = default;
    ~UIPackageReference();

    // Null unless the package is registered.
    UIPackageObject* GetUIPackageObject(const std::string& descFilePath) const;
    /// Takes a reference.
    UIPackageObject* AllotUIPackageObject(const std::string& descFilePath);
    /// Records the referrer.
    UIPackageObject* AllotUIPackageByDepend(const std::string& descFilePath, const std::string& referenceDescFilePath);

    void SetUIPackageLoading(const std::string& descFilePath);
    /// Registers the package with the references that were taken while it loaded.
    void UIPackageLoadSuccess(Pooled<UIPackageObject> record);
    /// Drops those references.
    void UIPackageLoadFailure(const std::string& descFilePath);
    /// How often that has happened to the package.
    int GetFailureCount(const std::string& descFilePath) const;

    void AddUIPackageRef(const std::string& descFilePath, int count);
    void SubUIPackageRef(const std::string& descFilePath, int count);

    /// Takes a package that nobody holds out of the registry, for the caller to dispose. Null for any other.
    Pooled<UIPackageObject> UIPackageUnload(const std::string& descFilePath);
    /// Recycles every package that is not held, directly or through the packages that refer to it.
    void CheckRecycleUIPackage();

private:
    bool CheckUIPackageCanRecycle(const UIPackageObject& record, PathSet& visited) const;
    /// Null when the package is no longer there to recycle, or has been taken again.
    Pooled<UIPackageObject> RecycleOneUIPackage(const std::string& descFilePath);

    std::map<std::string, Pooled<UIPackageObject>> m_UIPackageObjects;
    StringMap<int> m_LoadingUIPackageRefCnt;
    PathSet m_LoadingUIPackages;
    StringMap<int> m_FailureCounts;
};

} // namespace Trunel
