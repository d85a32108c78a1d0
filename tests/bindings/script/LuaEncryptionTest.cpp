/*
 * Runs the Lua component on encrypted and plain packs and checks which pack runs, with which
 * cipher settings, and what is reported when pack and configuration don't match. EncryptedHost
 * writes the packs and the configuration and waits for the web configuration. After that a test
 * calls InitLua and then InitLuaMain, and reads the outcome from the console.
 */
#include "bindings/script/LuaHostFixture.h"
#include "platform/lua/ChunkCipher.h"

namespace Trunel {
namespace {

/// Both packs say which of them ran. The one for the compatibility mode is always encrypted.
class EncryptedHost : public LuaHost {
public:
    EncryptedHost(const std::string& crypto, const std::string& web, const Lua::ChunkCipher& cipher, bool isPackPlain)
    {
        const auto encrypt = [&](std::string_view text) {
            return std::string(cipher.Encrypt("main", AsBytes(text)).Text());
        };
        // The 16 characters of code grow to 2016 with the spaces, so the text is longer than one
        // page of 1024. Lua ignores the spaces.
        const std::string usual = "print('> usual')" + std::string(2000, ' ');
        WritePack({{"main", isPackPlain ? usual : encrypt(usual)}});
        WritePack({{"main", encrypt("print('> compat')")}}, "Assets/Resources/lua/pack_Encrypt.bytes");

        WriteConfig("Crypto.txt", "[Lua]\n" + crypto);
        // The branch b selects section [b] of UpdateConfig.txt, which in turn points to web.ini.
        WriteConfig("ProjectEnv.txt", "[Env]\nBranch=b");
        WriteConfig("UpdateConfig.txt", "[b]\nLocalWebUpdateIniPath=web.ini");
        DataDir.Write("web.ini", "[Config]\n" + web);
        Files.InitComponent();
        bool isLoaded = false;
        Config.InitWebUpdateConfig([&](bool isSuccess, auto&) { isLoaded = isSuccess; });
        EXPECT_TRUE(StepUntil([&] { return isLoaded; }));
    }
};

TEST(LuaEncryption, TheConfigurationChoosesThePackAndTheCipher)
{
    struct Case {
        const char* Crypto;
        const char* Web;
        // The pack is encrypted with this, so a case passes only if the component arrives at the
        // same key, loop count and page size.
        Lua::ChunkCipher Cipher;
        bool IsPackPlain;
        bool IsEncrypted;
        const char* Ran;
    };
    const Lua::ChunkCipher usual("k3y", 8, 1024);
    // The last two numbers of a cipher are loops and page size, as the row with 3 and 7 shows. A
    // PageSize of 0 or none at all gives 1024. LuaEncrypt=false from the web counts only together
    // with IsCompat, and LuaEncrypt=true can't overrule IsEncrypt=no. The key comes from the web
    // configuration: the SecrectKey in the third row has no effect.
    const Case cases[] = {
        {"IsEncrypt=no\nIsCompat=true", "LuaEncrypt=true", usual, true, false, "usual"},
        {"IsEncrypt=True\nPageSize=0", "LuaEncrypt=false\nLuaSecrectKey=k3y", usual, false, true, "usual"},
        {"IsEncrypt=true\nPageSize=7\nLoopNum=3\nSecrectKey=unused", "", {"", 3, 7}, false, true, "usual"},
        {"IsEncrypt=TRUE\nIsCompat=True", "LuaEncrypt=FALSE", usual, true, false, "usual"},
        {"IsEncrypt=true\nIsCompat=true", "LuaSecrectKey=k3y", usual, true, true, "compat"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Crypto);
        EncryptedHost host(c.Crypto, c.Web, c.Cipher, c.IsPackPlain);
        ASSERT_EQ(host.InitLua(), "ok");
        host.Component.InitLuaMain();
        EXPECT_THAT(host.Told(), testing::ElementsAre(c.Ran));
        EXPECT_EQ(host.Component.IsLuaEncrypt(), c.IsEncrypted);
        EXPECT_FALSE(host.Console.Contains("k3y"));
    }
}

TEST(LuaEncryption, AWrongKeyOrAPlainScriptIsALoadError)
{
    // First a pack under another key, then one that was never encrypted. InitLua still succeeds in
    // both cases, because the script is only loaded by InitLuaMain.
    for (const bool isPackPlain : {false, true}) {
        EncryptedHost host("IsEncrypt=true", "LuaSecrectKey=wrong", {"right", 8, 1024}, isPackPlain);
        ASSERT_EQ(host.InitLua(), "ok");
        host.Component.InitLuaMain();
        EXPECT_TRUE(host.Console.Contains("error loading module 'main': the chunk "));
        EXPECT_THAT(host.Told(), testing::IsEmpty());
    }
}

TEST(LuaEncryption, APageSizeThatIsNoIntegerFailsEachStart)
{
    EncryptedHost host("IsEncrypt=true\nPageSize=1k", "", {"", 8, 1024}, false);
    const std::string error = host.InitLua();
    EXPECT_THAT(error, testing::HasSubstr("1k"));
    // The fixture initialises the component just once, so this repeats InitLua alone and must meet
    // the same error.
    EXPECT_EQ(host.InitLua(), error);
}

} // namespace
} // namespace Trunel
