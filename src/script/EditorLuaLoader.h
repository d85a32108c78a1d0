#pragma once

#include "kernel/pack/ProjectFolder.h"
#include "script/ILuaLoader.h"

namespace Trunel {

/// Reads single scripts from the project's folder, for the editing mode.
class EditorLuaLoader final : public ILuaLoader {
public:
    void Init(InitLuaLoaderCompleteCallback complete, InitLuaLoaderProgressCallback progress) override
    {
        m_Folder.Init(complete, progress);
    }
    void SetRecordLuaSourceData(bool isRecorded) override { m_RecordLuaSourceData = isRecorded; }

    std::optional<Bytes> LoadLuaFile(std::string& fileName) override
    {
        const std::string path = Strings::Replace(fileName, '.', '/') + ".lua";
        return m_RecordLuaSourceData ? m_Folder.ReadAndKeep(path) : m_Folder.Read(path);
    }

    /// Empty before Init, and without a folder.
    const std::string& GetLuaRootPath() const { return m_Folder.GetRootPath(); }

private:
    ProjectFolder m_Folder{"Lua"};
    bool m_RecordLuaSourceData = false;
};

} // namespace Trunel
