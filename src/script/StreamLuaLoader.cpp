#include "script/StreamLuaLoader.h"

#include "kernel/log/Log.h"
#include "script/LuaEncryption.h"

namespace Trunel {

void StreamLuaLoader::Init(InitLuaLoaderCompleteCallback complete, InitLuaLoaderProgressCallback progress)
{
    LoadPackFile(std::move(complete), std::move(progress));
}

std::optional<Bytes> StreamLuaLoader::LoadLuaFile(std::string& fileName)
{
    const auto found = m_LuaBytes.find(fileName);
    if (found == m_LuaBytes.end())
        return std::nullopt;
    return m_RecordLuaSourceData ? found->second : m_LuaBytes.extract(found).mapped();
}

std::string StreamLuaLoader::GetPackPath() const
{
    std::string path = FilePackLoader::GetPackPath();
    if (!LuaEncryption::IsOn() || !LuaEncryption::IsCompatMode())
        return path;
    Log::Info("[Trunel] Use Lua Encrypt Compat Mode!");
    return LuaEncryption::GetEncryptedPackPath(std::move(path));
}

std::size_t StreamLuaLoader::Store(FilePack files)
{
    m_LuaBytes = std::move(files);
    return m_LuaBytes.size();
}

} // namespace Trunel
