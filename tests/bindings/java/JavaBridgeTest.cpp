/*
 * Runs the SDK bindings against a Java virtual machine inside the test process and checks what
 * crosses in both directions. A script calls the morva and ads objects, a Java test activity logs
 * the calls it receives, and TakeCalls reads that log. Reports from Java wait until a Step hands
 * them to the script's listeners, and Await collects them as lines of text. CheckedJvm surrounds
 * each test and turns the warnings of the JNI checker into failures.
 */
#include "bindings/SDKFixture.h"
#include "platform/engine/scene/Fields.h"
#include "platform/java/VirtualMachine.h"
#include "sdk/BuglySDKComponent.h"

#include <fmt/format.h>

// SIGSEGV is part of a JVM's ordinary work, and the leak check crashes on its guess at a JVM's thread-locals.
extern "C" const char* __asan_default_options()
{
    // AddressSanitizer finds this function by its name as the process starts, so the name and the
    // C linkage must stay.
    return "handle_segv=0:intercept_tls_get_addr=0";
}

namespace Trunel::Testing {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// Fails a test in which -Xcheck:jni, which writes to standard output, has anything to say.
struct CheckedJvm {
    CheckedJvm()
    {
        // The capture begins before the machine does, so that what is printed during its start is
        // checked too. The machine is static because a process cannot create another one after
        // destroying the first; each test starts an activity instead.
        testing::internal::CaptureStdout();
        static Java::VirtualMachine machine(TRUNEL_TEST_CLASS_PATH, {"-Xcheck:jni"});
        machine.StartActivity("TestActivity");
    }

    ~CheckedJvm()
    {
        // The capture has to be ended here, as googletest allows one at a time. Its text is
        // printed again, or it would be lost from the log.
        const std::string output = testing::internal::GetCapturedStdout();
        std::fputs(output.c_str(), stdout);
        EXPECT_EQ(Strings::ToLower(output).find("warning"), std::string::npos);
    }
};

// CheckedJvm is the first base, so the machine runs before SDKFixture is built, and the output is
// still captured while the fixture is taken down.
struct JavaBridge : CheckedJvm, SDKFixture {
    using Lines = std::vector<std::string>;

    // TEXT holds what JNI's modified UTF-8 encodes differently from plain UTF-8, a character
    // beyond 16 bits and a zero, besides ordinary multi-byte letters.
    JavaBridge() { Run(R"(TEXT = "勇者😀\0é" listen())"); }

    /// Runs the script, and waits for so many events.
    Lines Await(std::string_view script, int count)
    {
        // The count is a lower limit. take hands over the events so far and starts afresh, so a
        // surplus one shows in the caller's ElementsAre.
        Run(script);
        EXPECT_TRUE(StepUntil([&] { return Eval<int>("#events") >= count; }));
        return Eval<Lines>("take()");
    }

    void InitBoth()
    {
        // Both answers are awaited and the init calls are dropped from the log, so that a test
        // sees its own calls alone.
        EXPECT_THAT(Await("morva:InitMorvaSDK()", 1), ElementsAre("init true 0"));
        EXPECT_THAT(Await("ads:InitWbADSDK('app', false)", 1), ElementsAre("ads true 0 nil"));
        TakeCalls();
    }

    Lines TakeCalls()
    {
        // The activity's text is its whole log, so CallsTaken remembers how many lines were handed
        // out: with 2 taken and 3 in the log, the third alone is returned. Empty pieces left by
        // the split would upset that count.
        Lines calls = Strings::Split(Activity.ToString(), '\n');
        std::erase(calls, "");
        return {calls.begin() + std::exchange(CallsTaken, std::ssize(calls)), calls.end()};
    }

    Java::Object Activity = Java::GetCurrentActivity();
    std::ptrdiff_t CallsTaken = 0;
};

TEST_F(JavaBridge, APlayersSessionReachesJavaAndIsAnswered)
{
    // Calls before init raise no error and do not get as far as Java.
    Run("morva:Login() morva:Pay({}) morva:PreloadAD('early') ads:ShowAd('early')");
    EXPECT_THAT(TakeCalls(), testing::IsEmpty()) << "before init";

    EXPECT_THAT(Await("morva:InitMorvaSDKByKey('id', 'key', 'set', 'secret')", 1), ElementsAre("init true 0"));
    EXPECT_THAT(Await("morva:LoginByGameID('7')", 1), ElementsAre(testing::StartsWith("login true {\"state\":true")));
    EXPECT_THAT(Await("morva:PreloadAD('chest') morva:ShowAD()", 1), ElementsAre("ad true"));
    EXPECT_THAT(Await("morva:CheckWord('u', 1, 'word') morva:PayFinish('order') morva:Logout()", 1),
                ElementsAre("logout"));
    // LoginByGameID arrives as the plain login, and CheckWord and PayFinish leave no line in the
    // log.
    EXPECT_THAT(TakeCalls(), ElementsAre("morvaSDKInit()", "morvaSDKLogin()", "morvaSDKLoadAd('chest')",
                                         "morvaSDKShowAd()", "morvaSDKLogout()"));
}

TEST_F(JavaBridge, APaymentCallsEverySetterInOrder)
{
    InitBoth();
    // The first Pay comes before the login and fails, and its empty table brings out the defaults.
    // The second shows the conversions: the text 12 becomes a number, 6.5 loses its fraction, and
    // the unknown key is passed over.
    EXPECT_THAT(Await(R"(
        morva:Pay({})
        morva:Login()
        morva:Pay({buyNum = 2, coinNum = "12", extStr = "e", price = 6.5, productID = "p", productName = TEXT,
                   productDesc = "d", roleID = "r", roleLevel = 9, roleName = "n", serverID = "s", serverName = "sn",
                   vip = "v", unknown = print})
    )",
                      3),
                ElementsAre("pay false", testing::_, "pay true"));
    EXPECT_THAT(TakeCalls(),
                ElementsAre("morvaSDKPay(BuyNum=1, CoinNum=100, Extension='', Price=1, ProductId='1', "
                            "ProductName='unknow', ProductDesc='unknow', RoleId='1', RoleLevel=1, RoleName='unknow', "
                            "ServerId='1', ServerName='unknow', Vip='vip1')",
                            "morvaSDKLogin()",
                            "morvaSDKPay(BuyNum=2, CoinNum=12, Extension='e', Price=6, ProductId='p', "
                            "ProductName='TEXT', ProductDesc='d', RoleId='r', RoleLevel=9, RoleName='n', "
                            "ServerId='s', ServerName='sn', Vip='v')"));
}

TEST_F(JavaBridge, ARoleReportCallsEverySetterInOrder)
{
    InitBoth();
    // The given values all differ, so that two swapped setters would show. 1 << 40 does not fit
    // into 32 bits, so the creation time must travel as a 64-bit number.
    Run(R"(
        morva:Log({})
        morva:Log({dataType = 1, serverID = "2", serverName = "3", roleName = TEXT, roleLevel = "5", roleID = "6",
                   orderID = "7", money = 8, moneyNum = "9", roleCreateTime = 1 << 40, guildID = "11", guildName = "12",
                   guildLevel = "13", guildLeader = "14", power = 15, professionID = 16, profession = "17",
                   gender = "18", professionRoleID = 19, professionRoleName = "20", vip = 21, guildRoleID = 22,
                   guildRoleName = "23", serverOpenTime = 24})
    )");
    EXPECT_THAT(TakeCalls(),
                ElementsAre("morvaSDKLog(DataType=0, ServerID='', ServerName='', RoleName='', RoleLevel='', RoleID='', "
                            "OrderId='', Money=0, MoneyNum='', RoleCreateTime=0L, GuildId='', GuildName='', "
                            "GuildLevel='', GuildLeader='', Power=0L, Professionid=0, Profession='无', Gender='无', "
                            "Professionroleid=0, Professionrolename='无', Vip=0, Guildroleid=0, Guildrolename='无', "
                            "RealmCreateTime=0L)",
                            "morvaSDKLog(DataType=1, ServerID='2', ServerName='3', RoleName='TEXT', RoleLevel='5', "
                            "RoleID='6', OrderId='7', Money=8, MoneyNum='9', RoleCreateTime=1099511627776L, "
                            "GuildId='11', GuildName='12', GuildLevel='13', GuildLeader='14', Power=15L, "
                            "Professionid=16, Profession='17', Gender='18', Professionroleid=19, "
                            "Professionrolename='20', Vip=21, Guildroleid=22, Guildrolename='23', "
                            "RealmCreateTime=24L)"));
}

TEST_F(JavaBridge, AWrongValueFailsTheCallAndSendsNothing)
{
    InitBoth();
    // 1 << 31 is 2147483648, one more than a signed 32-bit integer holds, and 1e19 is above the
    // 64-bit limit of about 9.2e18. A number is not turned into a text either. One bad field must
    // stop the call before Java hears of it.
    Run(R"(
        expectError('"roleID" must be a text', morva.Pay, morva, {roleID = 7})
        expectError('"vip" must be a text', morva.Pay, morva, {vip = {}})
        expectError('"price" must be a 32-bit integer', morva.Pay, morva, {price = 1 << 31})
        expectError('"serverOpenTime" must be a 64-bit integer', morva.Log, morva, {serverOpenTime = 1e19})
    )");
    EXPECT_THAT(TakeCalls(), testing::IsEmpty());
}

TEST_F(JavaBridge, TheAdNetworkPlaysAVideoForTheConfiguredSlot)
{
    WriteConfig("SDKConfig.txt", "[WbADSDK]\nDebug = TRUE\nCodeID = slot");
    // The settings name no AppID, so Java gets null. ShowAd with one argument passes it on as
    // Java's second and takes the slot from CodeID; with two, the first is the slot, and an
    // explicit nil counts as an argument.
    EXPECT_THAT(Await("ads:InitWbADSDK()", 1), ElementsAre("ads true 0 nil"));
    EXPECT_THAT(Await("ads:ShowAd(TEXT)", 6), ElementsAre("load 0 0 nil", "load 2 0 nil", "video 0 0 nil",
                                                          "video 3 0 nil", "video 6 0 nil", "video 2 0 nil"));
    Run("ads:ShowAd('other', nil)");
    EXPECT_THAT(TakeCalls(), ElementsAre("WbADSDKInit(null, true)", "WbADSDKShowAd('slot', 'TEXT')",
                                         "WbADSDKShowAd('other', null)"));
}

/// A Debug line of SDKConfig.txt, and the switch that reaches Java.
struct WbADDebugSwitch : JavaBridge, testing::WithParamInterface<std::pair<std::string_view, std::string_view>> {};

TEST_P(WbADDebugSwitch, IsOnOnlyForTrueInAnyCase)
{
    const auto [line, isDebug] = GetParam();
    WriteConfig("SDKConfig.txt", fmt::format("[WbADSDK]\nAppID = app\n{}", line));
    // Init without arguments takes its values from the settings file, which is why the file is
    // written first.
    EXPECT_THAT(Await("ads:InitWbADSDK()", 1), ElementsAre("ads true 0 nil"));
    EXPECT_THAT(TakeCalls(), ElementsAre(fmt::format("WbADSDKInit('app', {})", isDebug)));
}

INSTANTIATE_TEST_SUITE_P(Lines, WbADDebugSwitch,
                         testing::Values(std::pair("Debug = TRUE", "true"), std::pair("Debug = true", "true"),
                                         std::pair("Debug = yes", "false"), std::pair("Debug = 1", "false"),
                                         std::pair("", "false")));

TEST_F(JavaBridge, FailuresArriveWithTheirCodesAndTexts)
{
    InitBoth();
    // The reports are made before Activity.Call returns, so one Step delivers them all. A missing
    // text arrives as nil, while an empty one stays a text, as in the first load line. U+FFFD is
    // Unicode's replacement character.
    Activity.Call("reportTheRest");
    Step();
    Run(R"(expect(take(), {
        "init false -7", "login true " .. TEXT .. "\u{FFFD}", "login true nil", "login false nil", "pay false",
        "ad false", "ad false",
        "ads false 1 " .. TEXT, "load 1 2 ", "video 1 0 nil", "video 4 0 nil", "video 5 0 nil", "video 7 3 nil"}))");
}

TEST_F(JavaBridge, WhatJavaThrowsIsTheCallersErrorAndLeavesNoAdWaiting)
{
    InitBoth();
    Activity.Call("failIn", {"morvaSDKPay"});
    Run("expectError('java.lang.IllegalStateException: 商店 is closed', morva.Pay, morva, {})");
    Activity.Call("failIn", {"morvaSDKLoadAd"});
    Run("expectError('is closed', morva.PreloadAD, morva, 'chest')");
    // C++ callers get the same failure as an exception: failIn is given a number here where the
    // other calls give it a text.
    EXPECT_THAT([&] { Activity.Call("failIn", {7}); },
                testing::ThrowsMessage<Java::JavaException>(HasSubstr("failIn")));

    // The ad is shown by the SDK's thread, which reports its load only after the script has asked.
    Activity.Call("failIn", {"morvaSDKShowAd"});
    // While the answers are held, ShowAD is asked with the load still open. The failure then
    // arises where no script call is waiting for it, so it has to come back as an event.
    Activity.Call("holdAnswers", {true});
    Run("morva:PreloadAD('chest') morva:ShowAD()");
    Activity.Call("holdAnswers", {false});
    EXPECT_THAT(Await("", 1), ElementsAre("ad false"));
}

TEST_F(JavaBridge, ThePackageIsASetting)
{
    auto& other = Add<SDKComponent>();
    // The package matters when InitMorvaSDK looks up the callback class, so InitComponent still
    // succeeds with a wrong one.
    Engine::Fields::Load(other, ValueMap{{"JavaPackage", "com.example"}});
    other.InitComponent();
    SetGlobal("other", other.GetMorvaSDK());
    Run("expectError('ClassNotFoundException: com.example.MorvaSDKCallback', other.InitMorvaSDK, other)");
}

TEST_F(JavaBridge, ReportsOfManyThreadsArriveOnceEachAndInOrder)
{
    InitBoth();
    Activity.Call("flood", {FloodThreads, FloodReports});
    ExpectFlood();
}

TEST_F(JavaBridge, AReportDuringADispatchComesInTheNextFrame)
{
    InitBoth();
    // The handler runs inside the dispatch of the pay result and sets off a logout report. Await
    // must see the pay result alone, and the logout comes with the Step after it. If it joined the
    // running dispatch, a handler that causes new reports could keep a frame from ending.
    Run("morva.MorvaSDKDoPayResult:Add(function() morva:ShowAccountDialog() end)");
    EXPECT_THAT(Await("morva:Pay({})", 1), ElementsAre("pay false"));
    Step();
    Run(R"(expect(take(), {"logout"}))");
}

TEST_F(JavaBridge, JavaMayGoOnReportingWhileTheEngineQuits)
{
    InitBoth();
    Activity.Call("flood", {FloodThreads, FloodReports});
    // One report is awaited first, so that the flood is known to have begun when Quit comes. The
    // call after that reports to an engine that has already quit.
    Await("", 1);
    Quit();
    Activity.Call("reportTheRest");
    EXPECT_FALSE(Console.Contains("Exception"));
}

TEST_F(JavaBridge, ACrashAgentThatComesLaterLeavesTheMachinesSignalsAlone)
{
    // The agent joins a machine that is already running. The empty directory at the end shows that
    // no signal of the machine was recorded as a crash; is_empty throws for a missing directory,
    // so it must have been created as well.
    Add<BuglySDKComponent>();
    InitBoth();
    Run("morva:ShowCustomerDialog()");
    EXPECT_THAT(TakeCalls(), ElementsAre("morvaSDKShowCustomerDialog()"));
    EXPECT_TRUE(std::filesystem::is_empty(DataDir / "CrashReports"));
}

} // namespace
} // namespace Trunel::Testing
