/*
 * Supplies configuration text from the resources packed with the app and, for editing tools, from
 * the project's asset folder. GameConfigLoader tries the running platform's variant and then the
 * common file, and refuses to save. EditorConfigLoader chooses among three paths by what exists on
 * disk, with the same choice for reading and writing, and its file errors end in the log.
 */
#include "kernel/config/ConfigLoader.h"

#include "kernel/file/FileUtil.h"
#include "kernel/log/Log.h"
#include "platform/engine/app/Application.h"
#include "platform/engine/asset/BuiltInResources.h"

#include <filesystem>

namespace Trunel {
namespace {

/// Null for a platform without a variant.
const char* PlatformVariantFormat()
{
    switch (Engine::Application::GetPlatform()) {
    case Engine::RuntimePlatform::IOS: return "{0}IOS/{1}";
    case Engine::RuntimePlatform::Web: return "{0}Web/{1}";
    case Engine::RuntimePlatform::Android: return "{0}Android/{1}";
    default: return nullptr;
    }
}

} // namespace

GameConfigLoader::GameConfigLoader(std::string_view gameConfigPath)
    : m_GameConfigPath(FileUtil::ClipResourcesPath(gameConfigPath))
{
    if (gameConfigPath.empty())
        Log::Fatal("Game Config Path Can't be null!");
}

NullableString GameConfigLoader::LoadConfig(std::string_view configName)
{
    // Resource paths carry no extension.
    const std::string name =
        configName.starts_with('.') ? std::string(configName) : FileUtil::SplitFileName(configName);
    // With the path "Config/" and the name "A", iOS tries "Config/IOS/A" and then "Config/A". The
    // first hit wins, and the two are not merged.
    for (const char* format : {PlatformVariantFormat(), "{0}{1}"}) {
        if (!format)
            continue;
        if (const auto asset = Engine::BuiltInResources::LoadText(TextUtil::Format(format, m_GameConfigPath, name)))
            return std::string(asset->GetText());
    }
    return std::nullopt;
}

void GameConfigLoader::SaveConfig(std::string_view configName, std::string_view)
{
    Log::Error("[Trunel] {0} Game Config is Read Only!", configName);
}

std::string EditorConfigLoader::GetConfigPath(std::string_view configName) const
{
    const std::string assets = Engine::Application::GetDataPath();
    std::string path = TextUtil::Format("{0}{1}{2}/{3}", assets, RootConfigPath, m_Platform, configName);
    if (m_Platform.empty() || !std::filesystem::exists(path))
        path = TextUtil::Format("{0}{1}{2}", assets, RootConfigPath, configName);
    // The last path is returned without a check, so saving a name that exists nowhere aims at the
    // Editor folder.
    return std::filesystem::exists(path) ? path : TextUtil::Format("{0}{1}{2}", assets, EditorConfigPath, configName);
}

NullableString EditorConfigLoader::LoadConfig(std::string_view configName)
{
    try {
        return std::string(Strings::WithoutByteOrderMark(FileUtil::ReadFile(GetConfigPath(configName)).Text()));
    } catch (const std::exception& error) {
        Log::Error("[Trunel] Load Editor Config Error, {0}", error.what());
        // To the caller a read error looks like a configuration that does not exist, since null is
        // the interface's one answer for both.
        return std::nullopt;
    }
}

void EditorConfigLoader::SaveConfig(std::string_view configName, std::string_view data)
{
    try {
        FileUtil::WriteFile(GetConfigPath(configName), AsBytes(data));
    } catch (const std::exception& error) {
        Log::Error("[Trunel] Save Editor Config Error, {0}", error.what());
    }
}

} // namespace Trunel
