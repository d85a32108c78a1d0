/*
 * Answers from the configuration whether scripts are encrypted, and hands a Lua state its key and
 * cipher sizes. Nothing is cached here, so answers can change when the settings do. Configure
 * turns decryption on without asking IsOn; its caller has to ask first.
 */
#include "script/LuaEncryption.h"

#include "kernel/config/ConfigComponent.h"
#include "kernel/core/BaseComponent.h"
#include "kernel/core/GameEntry.h"
#include "platform/lua/State.h"

namespace Trunel::LuaEncryption {
namespace {

constexpr std::string_view EncryptedSuffix = "_Encrypt";

std::string GetCryptoSetting(std::string_view keyName)
{
    return GameConfig::GetText("Crypto.txt", "Lua", keyName).value_or("");
}

std::string GetWebSetting(std::string_view keyName)
{
    auto* config = GameEntry::GetComponent<ConfigComponent>();
    return config ? config->LoadWebUpdateConfig(NullableString(keyName)).value_or("") : "";
}

} // namespace

bool IsOn()
{
    if (Strings::ToLower(GetCryptoSetting("IsEncrypt")) != "true")
        return false;
    if (IsCompatMode() && Strings::ToLower(GetWebSetting("LuaEncrypt")) == "false")
        return false;
    // Outside the editing mode the settings above are enough. While editing, the scripts count as
    // encrypted only if LuaPath names an encrypted folder, such as "Lua_Encrypt".
    return !BaseComponent::IsEditorResourceModeOn() ||
           GameConfig::GetText("Game.txt", "Lua", "LuaPath").value_or("").ends_with(EncryptedSuffix);
}

bool IsCompatMode()
{
    return Strings::ToLower(GetCryptoSetting("IsCompat")) == "true";
}

std::string GetEncryptedPackPath(std::string packPath)
{
    // Without a dot rfind gives npos, which min turns into the length, so the suffix goes to the
    // end: "a/b" gives "a/b_Encrypt".
    return packPath.insert(std::min(packPath.rfind('.'), packPath.size()), EncryptedSuffix);
}

void Configure(Lua::State& state)
{
    const bool isEditing = BaseComponent::IsEditorResourceModeOn();
    state.SetIsLuaEncrypt(true);
    // While editing, the key comes from the local file; otherwise it comes from the web update
    // configuration.
    state.scriptE_setsecrectkey(isEditing ? GetCryptoSetting("SecrectKey") : GetWebSetting("LuaSecrectKey"));
    state.scriptE_setloopnum(
        GameConfig::GetPositiveInt("Crypto.txt", "Lua", "LoopNum", Lua::ChunkCipher::DefaultLoopCount));
    state.scriptE_setpagesize(
        GameConfig::GetPositiveInt("Crypto.txt", "Lua", "PageSize", Lua::ChunkCipher::DefaultPageSize));
}

} // namespace Trunel::LuaEncryption
