#pragma once

#include "kernel/core/Callbacks.h"
#include "kernel/file/FileUtil.h"
#include "platform/engine/asset/Asset.h"
#include "platform/engine/core/Tasks.h"

namespace Trunel {

/// What the device's pack loaders share: it loads a file pack through the resource component and splits it off the
/// main thread, reporting the progress 0, 0.5 and 1.
class FilePackLoader {
public:
    virtual ~FilePackLoader() = default;

protected:
    explicit FilePackLoader(std::string kind) : m_Kind(std::move(kind)) {}

    void LoadPackFile(CompleteCallback complete, ProgressCallback progress);

    /// The asset that Game.txt names.
    virtual std::string GetPackPath() const;
    /// Called on the main thread, so that scripts may use the store at any time. Returns how many files it then
    /// holds; what it throws fails the load.
    virtual std::size_t Store(FilePack files) = 0;

private:
    void RequestPack();
    void OnLoadPackSuccess(const Engine::Asset* asset, float duration);
    void OnLoadPackFailure(const std::string& assetName, const std::string& errorMessage, const UserData&);
    void UnpackAllFiles(Bytes pack);
    void OnFilesUnpacked(Engine::TaskResult<FilePack>& result);

    /// Returns whether the loader is still there.
    [[nodiscard]] bool ReportProgress(float progress);
    void Fail(const std::string& errorMessage);
    void Complete(bool isSuccess, const NullableString& errorMessage);

    std::string m_Kind;
    CompleteCallback m_CompleteCallback;
    ProgressCallback m_ProgressCallback;
    Lifetime m_Lifetime;
};

} // namespace Trunel
