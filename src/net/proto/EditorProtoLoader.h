#pragma once

#include "kernel/pack/ProjectFolder.h"
#include "net/proto/IProtoLoader.h"

namespace Trunel {

/// Reads single schema files from the project's folder, for the editing mode.
class EditorProtoLoader final : public IProtoLoader {
public:
    void Init(CompleteCallback complete, ProgressCallback progress) override { m_Folder.Init(complete, progress); }
    std::optional<Bytes> LoadProtoFile(std::string_view fileName) override { return m_Folder.ReadAndKeep(fileName); }
    void Clear() override { m_Folder.Clear(); }

private:
    ProjectFolder m_Folder{"Proto"};
};

} // namespace Trunel
