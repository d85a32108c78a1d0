#pragma once

#include "kernel/file/FileUtil.h"
#include "net/proto/IProtoLoader.h"
#include "platform/engine/asset/Asset.h"
#include "platform/engine/core/Tasks.h"

namespace Trunel {

/// Takes the schemas from the schema pack, a file pack that it splits off the main thread. Initialising it again
/// without a Clear fails, since every name is taken.
class StreamProtoLoader final : public IProtoLoader {
public:
    void Init(CompleteCallback complete, ProgressCallback progress) override;
    std::optional<Bytes> LoadProtoFile(std::string_view fileName) override;
    void Clear() override { m_ProtoBytes.clear(); }

private:
    void LoadProtoPackFile();
    void OnLoadProtoPackSuccess(const Engine::Asset* asset, float duration);
    void OnLoadProtoPackFailure(const std::string& assetName, const std::string& errorMessage, const UserData&);
    void UnpackAllProtoFiles(Bytes pack);
    void OnProtoFilesUnpacked(Engine::TaskResult<FilePack>& result);

    /// Returns whether the loader is still there.
    [[nodiscard]] bool ReportProgress(float progress);
    void Fail(const std::string& errorMessage);

    FilePack m_ProtoBytes;
    CompleteCallback m_InitProtoLoaderCompleteCallback;
    ProgressCallback m_InitProtoLoaderProgressCallback;
    Lifetime m_Lifetime;
};

} // namespace Trunel
