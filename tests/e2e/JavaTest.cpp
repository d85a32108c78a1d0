/*
 * Runs the player inside a JVM and checks its crash reports, its clean exit, its secrecy and its
 * store, provided that a test class path is compiled in. The fixtures set environment variables
 * before a test body starts, and the players inherit them. PublishLogin packs a script that logs
 * in, fills the crash report's fields and logs out, and the tests wait for its \"ready\" before
 * they send a signal. Afterwards they read the console and the files in the data directory.
 */
#include "e2e/SampleTest.h"

#include <gmock/gmock.h>

#include <csignal>
#include <cstring>

#include <sys/resource.h>

#ifdef TRUNEL_TEST_CLASS_PATH

namespace Trunel::Testing {
namespace {

/// For the players that a test starts.
struct JavaEnvironment {
    JavaEnvironment()
    {
        // SIGSEGV is part of a JVM's ordinary work, and the leak check crashes on its guess at a JVM's thread-locals.
        setenv("ASAN_OPTIONS", "handle_segv=0:intercept_tls_get_addr=0", 1);
        setenv("JAVA_TOOL_OPTIONS", "-Xcheck:jni", 1);
        // Value-initialised, so the soft and the hard limit are both 0. Child processes inherit
        // them, and the deliberate crash leaves no core file behind.
        const rlimit noCoreFile{};
        setrlimit(RLIMIT_CORE, &noCoreFile);
    }

    ~JavaEnvironment()
    {
        unsetenv("ASAN_OPTIONS");
        unsetenv("JAVA_TOOL_OPTIONS");
    }

    static Game::Arguments With(const char* activity)
    {
        return {"--java-classpath", TRUNEL_TEST_CLASS_PATH, "--java-activity", activity};
    }
};

struct JavaHost : testing::Test, Game, JavaEnvironment {
    void PublishLogin()
    {
        // The AndroidAppID comes back as the first line of the crash report, \"App: app-1\".
        Write("project.json", R"({"Components": {"BuglySDKComponent": {"AndroidAppID": "app-1"}}})");
        // Everything happens in the login handler, which must be added before Login is called. The
        // token is printed reversed so that the test can learn it without the console ever holding
        // the real one. \"ready\" comes from the logout handler, so by then the user, scene and
        // map values have been set. All of the made-up secrets begin with \"secret-\", which lets
        // one search find any of them.
        Write("Lua/main.lua", R"lua(
            GameMain = {}
            function GameMain:Init()
                local crashes = Trunel.GameEntry.GetComponent("BuglySDKComponent")
                local morva = Trunel.GameEntry.GetComponent("SDKComponent"):GetMorvaSDK()
                morva.MorvaSDKLoginResult:Add(function(_, e)
                    print("reversed: " .. e.LoginJsonResult:match('"token":"(.-)"'):reverse())
                    crashes:SetUserId(e.LoginJsonResult:match('"sdkUserID":"(.-)"'))
                    crashes:SetUserSceneTag(7)
                    crashes:PutUserData("map", "Town")
                    crashes:TestNativeCrash()
                    morva:ShowCustomerDialog()
                    morva:Logout()
                    morva:Pay({price = "secret-price"})
                end)
                morva.MorvaSDKLogoutSuccess:Add(function() print("ready") end)
                morva:InitMorvaSDKByKey("secret-id", "secret-key", "secret-set", "secret-secret")
                morva:Login()
            end
            function GameMain:QuitGame() print("bye") end
        )lua");
        Publish();
    }

    /// The files of a folder of the data directory whose names end so, one after the other.
    std::string ReadAll(const std::string& folder, std::string_view ending) const
    {
        std::string text;
        // The iterator throws when the folder does not exist, so the player must have created it
        // by now. Files come in no particular order.
        for (const auto& file : std::filesystem::directory_iterator(Dir / ("data/" + folder)))
            text += file.path().native().ends_with(ending) ? Dir.Read(file.path().native()) : "";
        return text;
    }
};

TEST_F(JavaHost, ACrashUnderAJvmLeavesAReportThatNamesThePlayer)
{
    PublishLogin();
    const auto player = Start(With("TestActivity"));
    ASSERT_TRUE(player->WaitForOutput("\nready")) << player->Output();
    // Checked before the signal is sent, so that the report found later can only come from the
    // test's own SIGSEGV.
    EXPECT_EQ(ReadAll("CrashReports", "-crash.txt"), "") << "the JVM's own SIGSEGV is no crash";

    player->Signal(SIGSEGV);
    // A negative status means death by that signal: writing the report must not turn the crash
    // into an ordinary exit.
    EXPECT_EQ(player->Wait(), -SIGSEGV) << player->Output();
    EXPECT_THAT(ReadAll("CrashReports", "-crash.txt"),
                testing::StartsWith("App: app-1\nUser: guest-1001\nScene: 7\nData: map = Town\nError: SIGSEGV"));
}

TEST_F(JavaHost, QuitsCleanlyAndKeepsSecretsOutOfTheLogAndTheReports)
{
    PublishLogin();
    const auto player = Start(With("TestActivity"));
    ASSERT_TRUE(player->WaitForOutput("\nready")) << player->Output();
    player->Signal(SIGTERM);
    EXPECT_EQ(player->Wait(), 0) << player->Output();

    const std::string output = player->Output();
    EXPECT_THAT(output, testing::HasSubstr("\nbye"));
    EXPECT_THAT(output, testing::Not(testing::ContainsRegex("WARNING|Warning")));

    // The script printed the token backwards, and its 36 characters are turned round again to
    // search for the real one.
    std::string token = output.substr(output.find("reversed: ") + std::strlen("reversed: "), 36);
    std::ranges::reverse(token);
    for (const std::string& text : {output, ReadAll("Logs", ".log"), ReadAll("CrashReports", ".txt")}) {
        // The refused payment has to show up in each text. This proves that the text was really
        // written and covers the Pay call, without which finding no secrets would mean nothing.
        EXPECT_THAT(text, testing::HasSubstr("\"price\" must be a 32-bit integer"));
        EXPECT_THAT(text, testing::Not(testing::AnyOf(testing::HasSubstr("secret-"), testing::HasSubstr(token))));
    }
}

TEST_F(JavaHost, AnActivityThatDoesNotExistIsBadUsage)
{
    // An empty configuration is enough here, as the player gives up on the activity before it
    // needs any packed scripts.
    Dir.Write("app/app.json", "{}");
    const auto player = Start(With("no.such.Activity"));
    EXPECT_EQ(player->Wait(), 2);
    EXPECT_THAT(player->Output(), testing::HasSubstr("trunel: java.lang.ClassNotFoundException: no.such.Activity"));
}

struct SampleStore : SampleTest, JavaEnvironment {};

TEST_F(SampleStore, TheStandInAnswersALoginAPurchaseAndAnAd)
{
    // Each step clicks a button and waits for its own label, so a purchase is not tried before the
    // login has been answered.
    Tour(R"(
        -- The SDK's start is answered by another thread, so the first clicks may find the store closed.
        repeat click("buy") until find("news"):GetChild("loginFirst").Visible
        for _, step in ipairs({ { "login", "loggedIn" }, { "buy", "paid" }, { "watchAd", "rewarded" } }) do
            click(step[1])
            wait(function() return find("news"):GetChild(step[2]).Visible end)
        end
    )",
         With("trunel.standin.StandInActivity"));
}

} // namespace
} // namespace Trunel::Testing

#endif
