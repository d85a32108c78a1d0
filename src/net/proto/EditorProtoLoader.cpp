/*
 * Reads schema files one at a time from a folder named in the game config, and keeps what it read.
 * Init works out the root path, which LoadProtoFile needs before it can look anything up. A name
 * not seen before goes through ReadProtoFile, and later requests for it are answered from memory.
 */
#include "net/proto/EditorProtoLoader.h"

#include "kernel/config/ConfigComponent.h"
#include "kernel/log/Log.h"
#include "platform/base/File.h"
#include "platform/engine/app/Application.h"

namespace Trunel {

void EditorProtoLoader::Init(CompleteCallback complete, ProgressCallback progress)
{
    InitProtoRootPath();
    Call(progress, 1.0F);
    Call(complete, true, std::nullopt);
}

void EditorProtoLoader::InitProtoRootPath()
{
    constexpr std::string_view assetFolder = "Assets/";
    NullableString path = GameConfig::GetText("Game.txt", "Proto", "ProtoPath");
    if (!path)
        return Log::Error("[Trunel] Init Proto Root Path Error: Game Config Has no ProtoPath Value!");
    // Only a leading prefix is cut: "Assets/Proto" becomes "Proto", and the root is then the data
    // path followed by "/Proto/". The closing slash lets ReadProtoFile append the file name
    // directly.
    if (path->starts_with(assetFolder))
        path->erase(0, assetFolder.size());
    m_ProtoRootPath = TextUtil::Format("{0}/{1}/", Engine::Application::GetDataPath(), *path);
}

std::optional<Bytes> EditorProtoLoader::LoadProtoFile(std::string_view fileName)
{
    if (m_ProtoRootPath.empty()) {
        Log::Error("[Trunel] Load Proto File Error: Proto Root Path not Init!");
        return std::nullopt;
    }
    auto found = m_ProtoBytes.find(fileName);
    // The result is stored without being looked at, so a file that changes on disk is not read
    // again while its entry is kept.
    if (found == m_ProtoBytes.end())
        found = m_ProtoBytes.emplace(fileName, ReadProtoFile(fileName)).first;
    return found->second;
}

std::optional<Bytes> EditorProtoLoader::ReadProtoFile(std::string_view fileName) const
{
    const std::string path = TextUtil::Format("{0}{1}", m_ProtoRootPath, fileName);
    try {
        // The name is checked before the disk is asked. A missing file gives null without a log
        // entry, while an error from the file system is thrown and ends in the handler below.
        if (!StaysInsideDirectory(fileName) || !std::filesystem::is_regular_file(path))
            return std::nullopt;
        Bytes bytes = File::ReadAll(path);
        if (bytes.empty())
            Log::Error("[Trunel] Read Proto File Error: {0}!", path);
        return bytes;
    } catch (const std::system_error& error) {
        Log::Error("[Trunel] Read Proto File Error: {0}! Exception: {1}", path, error.what());
        return std::nullopt;
    }
}

} // namespace Trunel
