/*
 * Checks how the web update configuration is located, downloaded and parsed, using a test HTTP
 * server as the CDN. SetUp writes a stable and a beta branch and prepares an answer for each. Load
 * starts one load and steps until its callback has put the outcome in Heard, after which a test
 * asks Config for the values. Files in DataDir can redirect a load to another branch or replace
 * the download.
 */
#include "kernel/file/FileComponent.h"
#include "kernel/util/TimeUtil.h"
#include "net/NetFixture.h"
#include "support/http/HttpServer.h"

#include <fmt/format.h>

namespace Trunel {
namespace {

class WebUpdateConfigTest : public NetFixture {
protected:
    void SetUp() override
    {
        WriteConfig("ProjectEnv.txt", "[Env]\nBranch=stable");
        // The root URL and the path are joined with nothing between them. For stable, "{0}/cdn"
        // and "-web.ini" make "/cdn-web.ini", while beta has no folder and gives "/beta.ini".
        WriteConfig("UpdateConfig.txt", fmt::format("[stable]\nMajorCdnKeyRootUrl={0}/cdn\nWebUpdateIniPath=-web.ini\n"
                                                    "LocalWebUpdateIniPath=/local.ini\nLocalProjectEnv=branch.txt\n"
                                                    "[beta]\nMajorCdnKeyRootUrl={0}\nWebUpdateIniPath=/beta.ini",
                                                    Cdn.Url()));
        // The body starts with a UTF-8 byte order mark and has CRLF line ends. Reading exactly "7"
        // and "Patch" later shows that neither ends up in a name or value.
        Cdn.Answer("/cdn-web.ini", {.Body = "\xEF\xBB\xBF[Config]\r\nPatchVersion=7\r\nPatchDir=Patch"});
        Cdn.Answer("/beta.ini", {.Body = "[Config]\nPatchVersion=beta"});
        Add<FileComponent>();
        Start();
    }

    /// "ok", or else the error.
    std::string Load()
    {
        Heard.clear();
        Config->InitWebUpdateConfig([this](bool isSuccess, const NullableString& error) {
            EXPECT_NE(isSuccess, error.has_value());
            Heard.push_back(error.value_or("ok"));
        });
        // The callback may not run inside InitWebUpdateConfig itself, not even for an error that
        // is known at once.
        EXPECT_TRUE(Heard.empty());
        return StepUntilHeard(1) ? Heard[0] : "no answer";
    }

    Testing::HttpServer Cdn;
};

TEST_F(WebUpdateConfigTest, LoadsFromTheCdnWithTheTimeInTheQuery)
{
    EXPECT_EQ(Config->GetWebPatchVersion(), std::nullopt);
    EXPECT_TRUE(Console.Contains("[Trunel] Web Update Config Has Not Loaded! KeyName: PatchVersion"));

    const std::int64_t before = TimeUtil::TimeStamp();
    ASSERT_EQ(Load(), "ok");
    EXPECT_EQ(Config->GetWebPatchVersion(), "7");
    EXPECT_EQ(Config->LoadWebUpdateConfig("PatchDir"), "Patch");
    EXPECT_EQ(Config->LoadWebUpdateConfig("Other"), std::nullopt);

    const std::string target = Cdn.Requests().at(0).Target;
    ASSERT_THAT(target, ::testing::MatchesRegex(R"(/cdn-web\.ini\?time=[0-9]+)"));
    EXPECT_NEAR(std::stod(target.substr(target.find('=') + 1)), static_cast<double>(before), 120);
}

TEST_F(WebUpdateConfigTest, ALocalFileOverridesTheCdnAndIsReadAfreshEachTime)
{
    // Both passes use the same path, so a text remembered from the first would still give 1 in the
    // second.
    for (const std::string version : {"1", "2"}) {
        std::filesystem::remove(DataDir / "local.ini");
        DataDir.Write("local.ini", "[Config]\nPatchVersion=" + version);
        EXPECT_EQ(Load(), "ok");
        EXPECT_EQ(Config->GetWebPatchVersion(), version);
    }
    EXPECT_EQ(Cdn.Count(), 0);
}

TEST_F(WebUpdateConfigTest, ALocalBranchFileCountsWithItsWholeText)
{
    DataDir.Write("branch.txt", "beta");
    EXPECT_EQ(Load(), "ok");
    EXPECT_EQ(Config->GetWebPatchVersion(), "beta");

    // An empty branch file counts as none, so the stable branch of ProjectEnv.txt applies again
    // and gives 7.
    DataDir.Write("branch.txt", "");
    EXPECT_EQ(Load(), "ok");
    EXPECT_EQ(Config->GetWebPatchVersion(), "7");

    // The text is not trimmed. "beta" with a line break names no section, so there is no root URL
    // to build an address from.
    DataDir.Write("branch.txt", "beta\n");
    EXPECT_EQ(Load(), "Not an absolute URL.");
}

TEST_F(WebUpdateConfigTest, AFailedLoadLeavesTheEarlierDocument)
{
    ASSERT_EQ(Load(), "ok");
    // The last two answers repeat a key and a section. Both are errors, although a usable
    // PatchVersion=8 comes first.
    const std::pair<Testing::HttpAnswer, const char*> cases[] = {
        {{.Status = 500}, "HTTP status 500"},
        {{.Body = "<html>Please [log in]</html>"}, "no [Config]"},
        {{.Body = ""}, "no [Config]"},
        {{.Body = "[Config]\nPatchVersion=8\nPatchVersion=9"}, "PatchVersion"},
        {{.Body = "[Config]\nPatchVersion=8\n[Config]"}, "Config"},
    };
    for (const auto& [answer, expected] : cases) {
        Cdn.Answer("/cdn-web.ini", answer);
        Console.Clear();
        const std::string error = Load();
        EXPECT_THAT(error, ::testing::HasSubstr(expected));
        EXPECT_EQ(Console.Count("[Trunel] Load Web Update Config Error: " + error), 1);
        EXPECT_EQ(Config->GetWebPatchVersion(), "7");
    }
}

TEST_F(WebUpdateConfigTest, TheCallbackMayTryAgain)
{
    // With the server down the first load fails. Its callback starts the second load, so the first
    // must leave nothing behind that would block or overwrite it.
    Cdn.Stop();
    Config->InitWebUpdateConfig([this](bool isSuccess, auto&) {
        EXPECT_FALSE(isSuccess);
        Cdn.Start();
        Config->InitWebUpdateConfig(
            [this](bool, const NullableString& error) { Heard.push_back(error.value_or("ok")); });
    });
    ASSERT_TRUE(StepUntilHeard(1));
    EXPECT_EQ(Heard[0], "ok");

    Engine::DestroyImmediate(Net);
    EXPECT_EQ(Load(), "The networking component is not ready.");
}

} // namespace
} // namespace Trunel
