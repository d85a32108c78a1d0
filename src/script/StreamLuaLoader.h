#pragma once

#include "kernel/pack/FilePackLoader.h"
#include "script/ILuaLoader.h"

namespace Trunel {

/// Takes the scripts from the Lua pack. Unless it records them, it hands out each only once, so that the sources do not
/// stay in memory next to the compiled scripts.
class StreamLuaLoader final : public ILuaLoader, private FilePackLoader {
public:
    StreamLuaLoader() : FilePackLoader("Lua") {}

    void Init(InitLuaLoaderCompleteCallback complete, InitLuaLoaderProgressCallback progress) override;
    void SetRecordLuaSourceData(bool isRecorded) override { m_RecordLuaSourceData = isRecorded; }
    std::optional<Bytes> LoadLuaFile(std::string& fileName) override;

private:
    std::string GetPackPath() const override;
    std::size_t Store(FilePack files) override;

    FilePack m_LuaBytes;
    bool m_RecordLuaSourceData = false;
};

} // namespace Trunel
