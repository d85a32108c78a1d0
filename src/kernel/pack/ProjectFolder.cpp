/*
 * Reads files by name from a project folder that Game.txt sets for the kind. Init works out the
 * root and completes before it returns; reads before that log an error and give null. ReadAndKeep
 * adds a cache over Read.
 */
#include "kernel/pack/ProjectFolder.h"

#include "kernel/config/ConfigComponent.h"
#include "kernel/log/Log.h"
#include "platform/base/File.h"
#include "platform/engine/app/Application.h"

namespace Trunel {

void ProjectFolder::Init(const CompleteCallback& complete, const ProgressCallback& progress)
{
    InitRootPath();
    Call(progress, 1.0F);
    Call(complete, true, std::nullopt);
}

void ProjectFolder::InitRootPath()
{
    constexpr std::string_view assetFolder = "Assets/";
    NullableString path = GameConfig::GetText("Game.txt", m_Kind, m_Kind + "Path");
    if (!path)
        return Log::Error("[Trunel] Init {0} Root Path Error: Game Config Has no {0}Path Value!", m_Kind);
    // With a data path of "D", both "Assets/Lua" and "Lua" become "D/Lua/".
    if (path->starts_with(assetFolder))
        path->erase(0, assetFolder.size());
    m_RootPath = TextUtil::Format("{0}/{1}/", Engine::Application::GetDataPath(), *path);
}

std::optional<Bytes> ProjectFolder::Read(std::string_view fileName) const
{
    if (m_RootPath.empty()) {
        Log::Error("[Trunel] Load {0} File Error: {0} Root Path not Init!", m_Kind);
        return std::nullopt;
    }
    const std::string path = TextUtil::Format("{0}{1}", m_RootPath, fileName);
    try {
        // The name is checked before the disk is touched. A missing file gives null without a log
        // entry, since callers may simply be probing for it.
        if (!StaysInsideDirectory(fileName) || !std::filesystem::is_regular_file(path))
            return std::nullopt;
        Bytes bytes = File::ReadAll(path);
        if (bytes.empty())
            Log::Error("[Trunel] Read {0} File Error: {1}!", m_Kind, path);
        // An empty file is logged but still returned as empty bytes, distinct from null.
        return bytes;
    } catch (const std::system_error& error) {
        Log::Error("[Trunel] Read {0} File Error: {1}! Exception: {2}", m_Kind, path, error.what());
        return std::nullopt;
    }
}

std::optional<Bytes> ProjectFolder::ReadAndKeep(std::string_view fileName)
{
    // A kept null counts as found too, so a missing file is looked up only once.
    if (const auto found = m_Kept.find(fileName); found != m_Kept.end())
        return found->second;
    std::optional<Bytes> bytes = Read(fileName);
    // Failures from before the root is set are not kept, so the same name can succeed after Init.
    if (!m_RootPath.empty())
        m_Kept.emplace(fileName, bytes);
    return bytes;
}

} // namespace Trunel
