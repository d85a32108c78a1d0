#pragma once

#include "net/proto/IProtoLoader.h"

namespace Trunel {

/// Reads single schema files from the project's folder, for the editing mode.
class EditorProtoLoader final : public IProtoLoader {
public:
    /// Succeeds at once, even without a folder.
    void Init(CompleteCallback complete, ProgressCallback progress) override;
    std::optional<Bytes> LoadProtoFile(std::string_view fileName) override;
    void Clear() override { m_ProtoBytes.clear(); }

private:
    void InitProtoRootPath();
    std::optional<Bytes> ReadProtoFile(std::string_view fileName) const;

    /// Ends in "/", or is empty.
    std::string m_ProtoRootPath;
    /// Remembers a miss too.
    StringMap<std::optional<Bytes>> m_ProtoBytes;
};

} // namespace Trunel
