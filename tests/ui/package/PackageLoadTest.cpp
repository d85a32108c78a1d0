/*
 * Follows a few packages through loading, holding and recycling over built-in resources. The tests
 * write packages, request them and let frames run, then read the order of answers in Heard, the
 * asset references in Resources.Held() and the console. RemovePackage only gives a reference back;
 * the package itself goes at a later recycle, and not while a loaded or loading package outside it
 * still needs it.
 */
#include "UIFixture.h"
#include "platform/engine/core/Console.h"
#include "platform/engine/core/Time.h"

namespace Trunel {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;
using Testing::UiPackagePath;

class PackageLoadTest : public UIFixture {
protected:
    PackageLoadTest()
    {
        UI.LoadUIPackageSuccess.Add(
            [this](UIComponent&, auto& e) { Heard.push_back("event " + e.UserData.ToString()); });
        UI.LoadUIPackageFailure.Add(
            [this](UIComponent&, auto& e) { Heard.push_back("failure event " + e.UserData.ToString()); });
    }

    void Request(const std::string& name, const std::string& tag)
    {
        const auto onSuccess = [this](auto&, const auto& package, float, const UserData& data) {
            Heard.push_back(package->GetName() + ' ' + data.ToString());
        };
        const auto onFailure = [this](auto&, auto&, const UserData& data) {
            Heard.push_back("failure " + data.ToString());
        };
        UI.AddPackageAsync(UiPackagePath(name), {onSuccess, onFailure}, tag);
    }

    std::vector<std::string> Heard;
};

TEST_F(PackageLoadTest, CallersShareOneLoadAndEachHoldsAReference)
{
    const std::string path = WritePackage("A");
    Request("A", "1");
    Request("A", "2");
    EXPECT_THAT(Resources.Held(), ElementsAre(Pair(path, 1)));
    Settle();
    EXPECT_THAT(std::exchange(Heard, {}), ElementsAre("A 1", "event 1", "A 2", "event 2"));
    // The descriptor has been given back, and only the marked atlas was loaded.
    EXPECT_THAT(Resources.Held(), ElementsAre(Pair(UiPackagePath("A", "_atlas10.png"), 1)));

    Request("A", "3");
    // No frame has run since the request: a loaded package answers before AddPackageAsync returns.
    EXPECT_THAT(Heard, ElementsAre("A 3", "event 3"));
    // Three requests left three references, so the recycles at 3, 2 and 1 must spare the package.
    for (int held = 3; held > 0; --held) {
        UI.GC();
        EXPECT_TRUE(IsLoaded("A"));
        UI.RemovePackage(path);
    }
    // The fourth removal finds the count at 0 and is logged. The package stays in the cache until
    // the GC below, which is why the removal after it gives another message.
    UI.RemovePackage(path);
    EXPECT_TRUE(Console.Contains("Outer Reference 0 - 1 <= 0!"));
    UI.GC();
    EXPECT_FALSE(IsLoaded("A"));
    EXPECT_THAT(Resources.Held(), IsEmpty());
    UI.RemovePackage(path);
    EXPECT_TRUE(Console.Contains("Sub UIPackage Reference Error: " + path + " not in Cache!"));
}

TEST_F(PackageLoadTest, ADependentIsResumedBeforeTheDirectCallersOfItsDependency)
{
    WritePackage("A", {"Common_Icons", "A"});
    WritePackage("Common_Icons");
    Request("A", "a");
    // Waits until A's load has reached its dependency, so that request b joins a load under way
    // instead of starting it.
    ASSERT_TRUE(StepUntil([&] { return Resources.Held().contains(UiPackagePath("Common_Icons")); }));
    Request("Common_Icons", "b");
    Settle();
    EXPECT_THAT(Heard, ElementsAre("A a", "event a", "Common_Icons b", "event b"));

    // Gives back b's own reference, while A still needs the package. A also lists itself, and that
    // must not keep A alive, or the last recycle could not free Common_Icons.
    UI.RemovePackage("Assets/Resources/UiKit/Common/Icons/Common_Icons_uik.bytes");
    UI.GC();
    EXPECT_TRUE(IsLoaded("Common_Icons"));
    UI.RemovePackage(UiPackagePath("A"));
    UI.GC();
    EXPECT_FALSE(IsLoaded("Common_Icons"));
}

TEST_F(PackageLoadTest, AReferrerThatIsStillLoadingKeepsItsDependency)
{
    UI.AddPackageAsync(WritePackage("Shared"));
    Settle();
    WritePackage("Slow");
    UI.AddPackageAsync(WritePackage("A", {"Shared", "Slow"}));
    // Slow is still loading here, so A is unfinished, yet its claim on Shared must already count.
    ASSERT_TRUE(StepUntil([&] { return Resources.Held().contains(UiPackagePath("Slow")); }));
    UI.RemovePackage(UiPackagePath("Shared"));
    UI.GC();
    EXPECT_TRUE(IsLoaded("Shared"));
}

TEST_F(PackageLoadTest, ACycleIsReleasedFromTheInsideOut)
{
    WritePackage("A", {"B"});
    WritePackage("B", {"A"});
    Request("A", "a");
    Request("B", "b");
    Settle();
    // Each package waits for the other, so the circle has to be opened somewhere: B, which A leads
    // to, is answered first although A was requested first.
    EXPECT_THAT(Heard, ElementsAre("B b", "event b", "A a", "event a"));
}

TEST_F(PackageLoadTest, AMissingOrBrokenDescriptorFailsItsCallersButNotItsDependents)
{
    WritePackage("A", {"Missing", "Broken"});
    Resources.Write(UiPackagePath("Broken"), "TUIK\x01 and nonsense");
    // With no atlas marked for preloading, A keeps no asset, so Held() can be empty at the end
    // while A is loaded.
    UI.SetPreloadAtlasTailNames({});
    for (const char* name : {"Missing", "Broken", "A"}) {
        Request(name, name);
        Settle();
    }
    EXPECT_THAT(Heard, ElementsAre("failure Missing", "failure event Missing", "failure Broken", "failure event Broken",
                                   "A A", "event A"));
    EXPECT_EQ(Console.Count("UIPackage Load Depend UIPackage Failed"), 2);
    EXPECT_THAT(Resources.Held(), IsEmpty());

    // The failed request's reference does not linger for a later load.
    UI.AddPackageAsync(WritePackage("Missing"));
    // Given back before the load has finished, so the package arrives without a holder. A
    // reference left by the failed request would carry it through the GC.
    UI.RemovePackage(UiPackagePath("Missing"));
    Settle();
    UI.GC();
    EXPECT_FALSE(IsLoaded("Missing"));
}

TEST_F(PackageLoadTest, APackageThatARecycleBeforeItHasTakenAwayIsPassedOverWithAWarning)
{
    for (const char* name : {"A", "B"}) {
        UI.AddPackageAsync(WritePackage(name));
        Settle();
        UI.RemovePackage(UiPackagePath(name));
    }
    // A's atlas, given back once too often, makes A's recycle log; and whoever hears the log recycles again.
    const std::string atlas = UiPackagePath("A", "_atlas10.png");
    Resources->UnloadAsset(atlas);
    Engine::Console::AddListener(this,
                                 [this, atlas, nested = false](std::string_view message, auto, auto, auto) mutable {
                                     // The exchange runs only for a message that names the atlas,
                                     // so just the first of these recycles again. That inner GC
                                     // takes B away, and the outer one then comes to B and finds
                                     // nothing.
                                     if (message.find(atlas) != std::string_view::npos && !std::exchange(nested, true))
                                         UI.GC();
                                 });
    UI.GC();
    Engine::Console::RemoveListener(this);

    EXPECT_FALSE(IsLoaded("A"));
    EXPECT_FALSE(IsLoaded("B"));
    EXPECT_TRUE(Console.Contains("[Trunel] Recycle UIPackage Error: " + UiPackagePath("B") + " No UIPackage Object!"));
    EXPECT_THAT(Resources.Held(), IsEmpty());
}

TEST_F(PackageLoadTest, UnusedPackagesGoAfterTheIntervalOfScaledTime)
{
    UI.AddPackageAsync(WritePackage("A"));
    Settle();
    UI.RemovePackage(UiPackagePath("A"));
    Engine::Time::SetTimeScale(0.5F);
    // At half speed 119 seconds count as 59.5, and the next one makes 60, when the recycle comes.
    Step(119, 1);
    EXPECT_TRUE(IsLoaded("A"));
    Step(1, 1);
    EXPECT_FALSE(IsLoaded("A"));
}

TEST_F(PackageLoadTest, NewSettingsReachOnlyTheLoadsStartedAfterThem)
{
    // A load under way keeps the root that it started with.
    WritePackage("A", {"Shared"});
    WritePackage("Shared");
    UI.AddPackageAsync(UiPackagePath("A"));
    UI.SetUiKitRootPath("Assets/Resources/Elsewhere");
    Settle();
    EXPECT_TRUE(IsLoaded("Shared"));

    for (const auto& [path, content] : Testing::UiPackageAssets("Moved", Source({})))
        Resources.Write("Assets/Resources/Elsewhere/" + path.substr(path.find("Moved/")), content);
    WritePackage("B", {"Moved"});
    // B is requested by its full path under the old root, while Moved exists only under the new
    // one, so its loading proves that the dependency lookup follows the setting.
    UI.AddPackageAsync(UiPackagePath("B"));
    Settle();
    EXPECT_TRUE(IsLoaded("Moved"));
    EXPECT_TRUE(Resources.Held().contains("Assets/Resources/Elsewhere/Moved/Moved_atlas10.png"));

    // Without an interval every frame recycles, even one without time.
    UI.SetCheckRecycleUIPackageIntervalSec(0);
    UI.RemovePackage(UiPackagePath("A"));
    UI.RemovePackage(UiPackagePath("B"));
    Step(1, 0);
    EXPECT_FALSE(IsLoaded("Shared"));
    EXPECT_FALSE(IsLoaded("Moved"));
    EXPECT_THAT(Resources.Held(), IsEmpty());
}

TEST_F(PackageLoadTest, InitialisingAgainFromACallbackGivesEverythingBack)
{
    UI.AddPackageAsync(WritePackage("A"), {[this](auto&&...) {
                                               UI.AddPackageAsync(WritePackage("B"));
                                               // Runs inside A's callback with B just requested, so
                                               // neither a finished nor a pending load may survive
                                               // it.
                                               UI.InitComponent();
                                           },
                                           {}});
    Settle();
    EXPECT_FALSE(IsLoaded("A"));
    EXPECT_FALSE(IsLoaded("B"));
    EXPECT_THAT(Resources.Held(), IsEmpty());
    EXPECT_THROW(Add<UIComponent>().AddPackageAsync("any"), std::exception);
}

} // namespace
} // namespace Trunel
