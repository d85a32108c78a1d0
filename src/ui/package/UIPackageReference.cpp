/*
 * Registers loaded packages by descriptor path and decides when they can go. A load is announced
 * with SetUIPackageLoading and closed by UIPackageLoadSuccess or UIPackageLoadFailure; references
 * taken meanwhile are parked and pass to the record on success. A package is held by counted outer
 * references and, without a count, by the packages that depend on it. CheckRecycleUIPackage
 * removes those that neither kind of holder still needs, then tells callers left waiting for their
 * textures.
 */
#include "ui/package/UIPackageReference.h"

#include "kernel/log/Log.h"

namespace Trunel {

UIPackageReference::~UIPackageReference()
{
    for (const auto& [path, record] : m_UIPackageObjects)
        record->DisposeUIPackage();
}

UIPackageObject* UIPackageReference::GetUIPackageObject(const std::string& descFilePath) const
{
    const auto found = m_UIPackageObjects.find(descFilePath);
    return found != m_UIPackageObjects.end() ? found->second.get() : nullptr;
}

UIPackageObject* UIPackageReference::AllotUIPackageObject(const std::string& descFilePath)
{
    // Null means that the package is not loaded, and then no reference is taken. References for a
    // package still loading go through AddUIPackageRef.
    UIPackageObject* record = GetUIPackageObject(descFilePath);
    if (record)
        record->AddOuterReference(1);
    return record;
}

UIPackageObject* UIPackageReference::AllotUIPackageByDepend(const std::string& descFilePath,
                                                            const std::string& referenceDescFilePath)
{
    UIPackageObject* record = GetUIPackageObject(descFilePath);
    // Referrers form a set, so a package that asks twice is still one holder and is removed in one
    // step.
    if (record)
        record->AddReferenceDescFilePath(referenceDescFilePath);
    return record;
}

void UIPackageReference::SetUIPackageLoading(const std::string& descFilePath)
{
    if (GetUIPackageObject(descFilePath))
        Log::Error("[Trunel] Set UIPackage Loading Error: {0}", descFilePath);
    else
        m_LoadingUIPackages.Add(descFilePath);
}

void UIPackageReference::UIPackageLoadSuccess(Pooled<UIPackageObject> record)
{
    const std::string path = record->GetDescFilePath();
    // An unannounced record is refused. It is disposed here because it already has a toolkit
    // package and perhaps assets, which must be given back.
    if (!m_LoadingUIPackages.Remove(path)) {
        Log::Error("[Trunel] Add Success UIPackage Reference Error: {0}", path);
        record->DisposeUIPackage();
        return;
    }
    // Three references parked during the load become an outer count of three. Extracting the entry
    // keeps a later load of the same path from receiving them again.
    if (const auto loading = m_LoadingUIPackageRefCnt.extract(path))
        record->AddOuterReference(loading.mapped());
    m_UIPackageObjects.emplace(path, std::move(record));
}

void UIPackageReference::UIPackageLoadFailure(const std::string& descFilePath)
{
    if (!m_LoadingUIPackages.Remove(descFilePath)) {
        Log::Error("[Trunel] Add Failure UIPackage Reference Error: {0} already in Cache!", descFilePath);
        return;
    }
    // References parked for a failed load lapse, so their holders have nothing to give back. The
    // failure count stays when a later load succeeds.
    m_LoadingUIPackageRefCnt.erase(descFilePath);
    ++m_FailureCounts[descFilePath];
}

int UIPackageReference::GetFailureCount(const std::string& descFilePath) const
{
    const auto found = m_FailureCounts.find(descFilePath);
    return found != m_FailureCounts.end() ? found->second : 0;
}

void UIPackageReference::AddUIPackageRef(const std::string& descFilePath, int count)
{
    if (UIPackageObject* record = GetUIPackageObject(descFilePath))
        record->AddOuterReference(count);
    else
        m_LoadingUIPackageRefCnt[descFilePath] += count;
}

void UIPackageReference::SubUIPackageRef(const std::string& descFilePath, int count)
{
    if (UIPackageObject* record = GetUIPackageObject(descFilePath)) {
        record->SubOuterReference(count);
        return;
    }
    // Parked references follow the same rule as loaded ones: taking more than there are changes
    // nothing. An entry may reach zero and stay, which adds nothing to the record later.
    const auto loading = m_LoadingUIPackageRefCnt.find(descFilePath);
    if (loading == m_LoadingUIPackageRefCnt.end())
        Log::Warning("[Trunel] Sub UIPackage Reference Error: {0} not in Cache!", descFilePath);
    else if (loading->second < count)
        Log::Warning("[Trunel] Sub UIPackage Reference Error: {0} Loading Reference Count {1} - {2} <= 0!",
                     descFilePath, loading->second, count);
    else
        loading->second -= count;
}

Pooled<UIPackageObject> UIPackageReference::UIPackageUnload(const std::string& descFilePath)
{
    const UIPackageObject* record = GetUIPackageObject(descFilePath);
    if (!record) {
        Log::Warning("[Trunel] Unload UIPackage Reference Error: {0} not in Cache!", descFilePath);
        return nullptr;
    }
    // Only the outer count is checked here. Whether other packages still depend on this one is for
    // CheckUIPackageCanRecycle to say beforehand.
    if (const int count = record->GetOuterReferenceCnt(); count > 0) {
        Log::Error("[Trunel] Unload UIPackage Reference Error: {0} Reference Count {1} > 0!", descFilePath, count);
        return nullptr;
    }
    // The record leaves the registry but is not disposed, which is left to whoever receives it.
    return std::move(m_UIPackageObjects.extract(descFilePath).mapped());
}

void UIPackageReference::CheckRecycleUIPackage()
{
    // The paths are gathered first, since recycling removes entries from the map that this loop
    // walks. Each package gets its own visited set, because a search describes only the holders of
    // the package it started from.
    std::vector<std::string> unused;
    for (const auto& [path, record] : m_UIPackageObjects) {
        PathSet visited;
        if (CheckUIPackageCanRecycle(*record, visited))
            unused.push_back(path);
    }

    std::vector<Pooled<UIPackageObject>> recycled;
    recycled.reserve(unused.size());
    for (const std::string& path : unused) {
        if (Pooled<UIPackageObject> record = RecycleOneUIPackage(path))
            recycled.push_back(std::move(record));
    }
    // Someone may have given back a reference while still waiting for a texture. They hear of it after the pass,
    // since their callback may ask for a package again.
    for (const Pooled<UIPackageObject>& record : recycled)
        record->CheckLoadTextureDone();
}

bool UIPackageReference::CheckUIPackageCanRecycle(const UIPackageObject& record, PathSet& visited) const
{
    // An outer reference anywhere up the chain of referrers keeps the package. If A and B depend
    // on each other with no outer references, A leads to B and back to A, and both can go; one
    // reference on B keeps both.
    if (record.GetOuterReferenceCnt() > 0)
        return false;
    // Packages that only hold each other go together.
    if (!visited.Add(record.GetDescFilePath()))
        return true;
    return std::ranges::all_of(record.GetReferenceDescFilePaths(), [&](const std::string& path) {
        const UIPackageObject* referrer = GetUIPackageObject(path);
        // A referrer that is not registered holds the package only while it is loading. One whose
        // load failed no longer counts.
        return referrer ? CheckUIPackageCanRecycle(*referrer, visited) : !m_LoadingUIPackages.Contains(path);
    });
}

Pooled<UIPackageObject> UIPackageReference::RecycleOneUIPackage(const std::string& descFilePath)
{
    // Disposing the packages before it may have run code that took this one away.
    if (!GetUIPackageObject(descFilePath)) {
        Log::Warning("[Trunel] Recycle UIPackage Error: {0} No UIPackage Object!", descFilePath);
        return nullptr;
    }
    Pooled<UIPackageObject> record = UIPackageUnload(descFilePath);
    if (!record)
        return nullptr;
    // The package stops being a referrer of those it depended on, so that they don't keep a holder
    // which is gone. A dependency recycled earlier in the pass is simply skipped.
    for (const std::string& path : record->GetDependDescFilePaths()) {
        if (UIPackageObject* dependency = GetUIPackageObject(path))
            dependency->RemoveReferenceDescFilePath(descFilePath);
    }
    record->DisposeUIPackage();
    // The disposed record is returned because it still has the texture waiters that
    // CheckRecycleUIPackage answers.
    return record;
}

} // namespace Trunel
