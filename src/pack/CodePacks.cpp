/*
 * Turns the Proto and Lua folders into asset packs, at paths that Game.txt can set. The schema
 * pack is added first; then the scripts are read, and two switches in Crypto.txt decide whether
 * they go in plain, encrypted or both. Build also changes the configuration it is given, since it
 * takes the script key out, so it has to run before that configuration is copied into the app.
 */
#include "pack/CodePacks.h"

#include "kernel/file/FileUtil.h"
#include "pack/CdnNames.h"
#include "pack/PackError.h"
#include "platform/base/FormatError.h"
#include "platform/lua/ChunkCipher.h"
#include "script/LuaEncryption.h"

#include <fmt/format.h>

namespace Trunel::Pack {
namespace {

bool IsLuaSwitchOn(const ProjectConfig& config, std::string_view key)
{
    return Strings::ToLower(config.Get("Crypto.txt", "Lua", key)) == "true";
}

FilePack ReadModules(const Project& project)
{
    constexpr std::string_view Extension = ".lua";
    FilePack modules;
    for (const auto& [path, source] : project.ReadFiles("Lua", Extension)) {
        // "ui/Main.lua" becomes "ui.Main". Names can collide, as "a/b.lua" and "a.b.lua" are both
        // "a.b"; that is refused, or one file would silently hide the other.
        const std::string name = Strings::Replace(path.substr(0, path.size() - Extension.size()), '/', '.');
        if (!modules.emplace(name, source).second)
            throw PackError(project.Locate("Lua") / path, fmt::format("Another file is the module \"{}\" too.", name));
    }
    return modules;
}

/// 0, for a missing value, leaves it to the cipher's default.
int GetLuaNumber(const ProjectConfig& config, std::string_view key)
{
    const std::string text = config.Get("Crypto.txt", "Lua", key);
    return text.empty() ? 0 : Strings::ParseInt(text);
}

FilePack EncryptModules(FilePack modules, const ProjectConfig& config, const std::string& key)
{
    // Build calls this through WorkOn, which turns the exception into a PackError that names
    // Crypto.txt.
    if (key.empty())
        throw FormatError("Encrypted scripts need a SecrectKey in [Lua].");
    const Lua::ChunkCipher cipher(key, GetLuaNumber(config, "LoopNum"), GetLuaNumber(config, "PageSize"));
    for (auto& [name, chunk] : modules)
        chunk = cipher.Encrypt(name, chunk);
    return modules;
}

} // namespace

CodePacks CodePacks::Build(const Project& project, ProjectConfig& config)
{
    CodePacks result;
    const auto add = [&](const std::string& path, const FilePack& entries) {
        if (!std::ranges::all_of(Strings::Split(path, '/'), IsPlainName))
            throw PackError(config.Locate("Game.txt"), fmt::format("{} is not a plain path for a pack.", path));
        // The emplace fails when the schema pack and the Lua pack are given the same path.
        if (project.GetAssets().contains(path) || !result.Packs.emplace(path, FileUtil::CombineEntries(entries)).second)
            throw PackError(config.Locate("Game.txt"), fmt::format("{} is the path of another asset.", path));
    };

    add(config.GetOrSet("Game.txt", "Proto", "ProtoPackPath", "Assets/Resources/ProtoPack.bytes"),
        project.ReadFiles("Proto", ".pb"));

    const std::string luaPath = config.GetOrSet("Game.txt", "Lua", "LuaPackPath", "Assets/Resources/LuaPack.bytes");
    const FilePack modules = ReadModules(project);
    // A device gets the key from the web update configuration, so the app never holds it.
    const std::string key = config.Take("Crypto.txt", "Lua", "SecrectKey");
    // The key has been taken out before the switches are read, so it leaves the configuration even
    // when encryption is off.
    const bool isEncrypted = IsLuaSwitchOn(config, "IsEncrypt");
    const bool isCompat = IsLuaSwitchOn(config, "IsCompat");

    // In compatibility mode the plain pack keeps luaPath and the encrypted one gets a path derived
    // from it. Otherwise there is one pack, at luaPath, in whichever form was chosen.
    if (!isEncrypted || isCompat)
        add(luaPath, modules);
    if (isEncrypted) {
        add(isCompat ? LuaEncryption::GetEncryptedPackPath(luaPath) : luaPath,
            WorkOn(config.Locate("Crypto.txt"), [&] { return EncryptModules(modules, config, key); }));
        result.ScriptKey = key;
    }
    return result;
}

} // namespace Trunel::Pack
