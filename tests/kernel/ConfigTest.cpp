/*
 * Checks how texts of sessions and key=value lines are parsed and written back, and then the
 * lookups built on them. The first tests use ConfigData alone; the others write files into the
 * test engine's folders and read them through ConfigComponent, GameConfig or the editing loader. A
 * missing file, session or key gives nullopt, whereas malformed text throws FormatError.
 */
#include "kernel/config/ConfigComponent.h"
#include "kernel/core/QoException.h"
#include "platform/base/FormatError.h"
#include "support/TestEngine.h"

#include <gtest/gtest.h>

namespace Trunel {
namespace {

TEST(ConfigData, ReadsWhatItCanAndWritesItBackInOrder)
{
    // Each text is paired with what is written back. Pairs before the first session, lines without
    // "=" and pairs with an empty key are dropped, while ";c=1" is kept as an ordinary pair. Keys
    // and values lose the spaces around them, Unicode ones included, but a session name keeps its
    // own.
    const std::pair<const char*, const char*> cases[] = {
        {"", ""},
        {"x=1\n[B] k=ignored\nz = 1\na=b=c\n[A]", "[B]\nz=1\na=b=c\n\n[A]"},
        {"[A]\n[B]\nk=", "[A]\n\n[B]\nk="},
        {"[ A ]\r\nk=v\r\n\r\nno pair\r\n =v\r\n;c=1", "[ A ]\nk=v\n;c=1"},
        {"[A]\n a[0]=\u3000中\u00A0", "[A]\na[0]=中"},
        {"[A]\nk=v\n[unterminated\nj=w", "[A]\nk=v"},
        {"[]\nk=v", "[]\nk=v"},
    };
    for (const auto& [text, written] : cases) {
        ConfigData data("test");
        data.Parse(text);
        EXPECT_EQ(data.ToString(), written);
    }
}

TEST(ConfigData, ARepeatedSessionOrKeyStopsTheParse)
{
    for (const char* text : {"[A]\nk=1\n[A]\nk=2\n[C]", "[A]\nk=1\n[B]\nk=1\nk =2\n[C]"}) {
        ConfigData data("test");
        EXPECT_THROW(data.Parse(text), FormatError);
        // What was read before the mistake stays. The second text fails inside [B], and nothing of
        // [B] is kept, so a session is added only when it is complete.
        EXPECT_EQ(data.ToString(), "[A]\nk=1");
    }
}

TEST(ConfigData, ASetValueKeepsItsPlace)
{
    ConfigData data("test");
    data.Parse("[S]\nb=1\na=2");
    data.SetSessionKeyValue("S", "b", "3");
    data.SetSessionKeyValue("R", "c", "4");
    EXPECT_EQ(data.ToString(), "[S]\nb=3\na=2\n\n[R]\nc=4");
    EXPECT_EQ(data.GetSessionKeys("S"), (std::vector<std::string>{"b", "a"}));
    EXPECT_EQ(data.GetSessionValues("s"), std::nullopt);
}

struct Configuration : testing::Test, Testing::TestEngine {
    // Config is declared below, but member initialisers run before this body, so the reference is
    // already bound.
    Configuration() { Config.InitComponent(); }

    ConfigComponent& Config = Add<ConfigComponent>();
};

TEST_F(Configuration, ThePlatformsVariantComesFirstAndEachFileIsReadOnce)
{
    WriteConfig("Game.txt", "[S]\nk=common\nonlyCommon=1");
    WriteConfig("Android/Game.txt", "\xEF\xBB\xBF[S]\nk=phone");
    EXPECT_EQ(Config.LoadGameConfig("Game.txt", "S", "k"), "phone");
    // The phone's file replaces the common one whole; the two are not merged.
    EXPECT_EQ(Config.LoadGameConfig("Game.txt", "S", "onlyCommon"), std::nullopt);

    EXPECT_EQ(Config.LoadGameConfig("Late.txt", "S", "k"), std::nullopt);
    WriteConfig("Late.txt", "[S]\nk=v");
    // The miss is remembered under the name as given, so the new file is not seen. "Late" is
    // another name for the same file and is read afresh.
    EXPECT_EQ(Config.LoadGameConfig("Late.txt", "S", "k"), std::nullopt);
    EXPECT_EQ(Config.LoadGameConfig("Late", "S", "k"), "v");
}

TEST_F(Configuration, TheBranchNamesTheSessionOfTheUpdateConfiguration)
{
    WriteConfig("ProjectEnv.txt", "[Env]\nBranch=Release-Beta");
    WriteConfig("UpdateConfig.txt", "[trunk]\nProgramVersion=9\n[Release-Beta]\nProgramVersion=2");
    EXPECT_EQ(Config.GetProgramVersion(), "2");
    EXPECT_TRUE(Config.IsBeta());
    EXPECT_FALSE(Config.IsTrunk() || Config.IsStable());
}

TEST_F(Configuration, MistakesAreReportedEveryTime)
{
    WriteConfig("Twice.txt", "[S]\nk=1\nk=2");
    WriteConfig("Game.txt", "[S]\nword=many\nempty=\nzero=0");
    // The second attempt shows that a failed parse is not remembered as an empty file.
    for (int attempt = 0; attempt < 2; ++attempt)
        EXPECT_THROW(Config.LoadGameConfig("Twice.txt", "S", "k"), FormatError);
    EXPECT_THROW(GameConfig::GetInt("Game.txt", "S", "word", 1), FormatError);
    EXPECT_EQ(GameConfig::GetInt("Game.txt", "S", "empty", 5), 5);
    EXPECT_EQ(GameConfig::GetPositiveInt("Game.txt", "S", "zero", 5), 5);
    EXPECT_EQ(Config.LoadGameConfig("", "S", "k"), std::nullopt);
    EXPECT_TRUE(Console.Contains("Config Name is null!"));
    EXPECT_THROW(ConfigManager().SaveEditorConfig("Game.txt", "S", "k", "v"), QoException);
}

TEST_F(Configuration, TheEditingLoaderLooksInThePlatformTheRootAndThenItsOwnFolder)
{
    EditorConfigLoader loader;
    loader.SetPlatform("IOS");
    EXPECT_EQ(loader.LoadConfig("A.txt"), std::nullopt);
    // Written from the last place searched to the first. Each file holds its folder's name, so the
    // text shows which one won, and the loader must look again each time.
    for (const std::string folder : {"Editor/", "", "IOS/"}) {
        WriteConfig(folder + "A.txt", folder);
        EXPECT_EQ(loader.LoadConfig("A.txt"), folder);
    }
    loader.SaveConfig("A.txt", "saved");
    EXPECT_EQ(AppDir.Read("Resources/Config/IOS/A.txt"), "saved");
}

} // namespace
} // namespace Trunel
