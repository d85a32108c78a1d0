/*
 * Checks the resource component from the outside: callers ask for paths, the engine is stepped
 * until the loads settle, and the tests compare the answers, the reference counts and the console.
 * Most of the tests run twice, once over archives and once in the editing mode, and expect the
 * same behaviour from both. A request takes its reference at once, a failure gives it back, and an
 * unload only lowers the count; a later recycle pass does the freeing. The tests at the end cover
 * path cutting, the component before its start, and shared materials, which follow a similar
 * count-then-pass scheme.
 */
#include "kernel/core/BaseComponent.h"
#include "kernel/core/GameEntry.h"
#include "kernel/core/QoException.h"
#include "platform/engine/asset/Template.h"
#include "platform/engine/core/Time.h"
#include "platform/engine/render/Material.h"
#include "platform/engine/render/Texture2D.h"
#include "resource/ResourceFixture.h"
#include "resource/load/BuiltInAssets.h"

namespace Trunel {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

/// What holds in both modes, over built-in assets. The parameter is whether the editing mode is on.
class BothModesTest : public ResourceFixture, public ::testing::WithParamInterface<bool> {
protected:
    BothModesTest()
    {
        Add<BaseComponent>().SetEditorResourceMode(GetParam());
        Resources.emplace(*this);
        // Each text asset holds its own letter, so an answer of "b" shows which asset came. Knight
        // is no text asset, so TextOf gives "none" for it.
        for (const char* name : {"a", "b", "c"})
            Resources->Write(AssetAt(name) + ".txt", name);
        Resources->Write(Knight, "{}");
    }

    const std::string A = AssetAt("a.txt");
    const std::string B = AssetAt("b.txt");
    const std::string C = AssetAt("c.txt");
    const std::string Knight = AssetAt("knight.template");
};

INSTANTIATE_TEST_SUITE_P(, BothModesTest, ::testing::Bool(),
                         [](auto& test) { return test.param ? "BuiltIn" : "Archive"; });

TEST_P(BothModesTest, CallersShareOneLoadAndAreAnsweredInOrderWithTheirOwnDurations)
{
    std::vector<std::pair<int, float>> answers;
    const LoadAssetCallbacks callbacks{
        [&](auto&, auto&, float duration, auto& caller) { answers.emplace_back(caller.AsInt(), duration); }};
    // A cap of 0 holds the load back while time passes. Caller 1 waits 2 + 0.5 = 2.5 seconds and
    // caller 2, who joins after the first step, only 0.5.
    Component().SetAssetLoaderCount(0);
    Component().LoadAsset(A, 0, nullptr, callbacks, 1);
    Step(1, 2);
    Component().LoadAsset(A, 0, nullptr, callbacks, 2);
    Step(1, 0.5F);
    // Both references count while the load still waits, but the loading count goes by path, so it
    // is 1.
    EXPECT_EQ(Resources->Held(), (Counts{{A, 2}}));
    EXPECT_EQ(Component().GetLoadingAssetCount(), 1);

    Component().SetAssetLoaderCount(1);
    Resources->Load(B);
    // A is loaded by now, because it stood before B in the queue. This caller is answered inside
    // the call, with a duration of 0.
    Component().LoadAsset(A, 0, nullptr, callbacks, 3);

    EXPECT_THAT(answers, ElementsAre(std::pair(1, 2.5F), std::pair(2, 0.5F), std::pair(3, 0.0F)));
    EXPECT_EQ(Resources->Held(), (Counts{{A, 3}, {B, 1}}));
}

TEST_P(BothModesTest, AWaitingRequestMovesAheadWhenItsPriorityIsRaised)
{
    Component().SetAssetLoaderCount(1);
    Request("running", Knight);
    Request("a", A, 1);
    Request("b", B, 2);
    Request("c", C, 3);
    // A request's priority can rise but not fall: A goes from 1 to 5, and the 0 that follows
    // changes nothing. "b again" then lifts B from 2 to 4, so the order is A at 5, B at 4, C at 3.
    // Both callers of B are answered together, when its one load ends.
    Component().UpdateLoadAssetPriority(A, 5);
    Component().UpdateLoadAssetPriority(A, 0);
    Request("b again", B, 4);
    Resources->Settle();
    EXPECT_THAT(Heard, ElementsAre("running: none", "a: a", "b: b", "b again: b", "c: c"));
}

// The type is checked for each caller when the shared load is answered, not for the load as a
// whole. Three references are taken and the mismatched caller's is given back, which leaves 2.
TEST_P(BothModesTest, OnlyTheCallerOfAWrongTypeFailsAndItHoldsNothing)
{
    Request("any", Knight);
    Request("text", Knight, 0, &Engine::TypeOf<Engine::TextAsset>());
    Request("object", Knight, 0, &Engine::TypeOf<Engine::SceneObject>());
    Resources->Settle();
    EXPECT_THAT(Heard, ElementsAre("any: none",
                                   "text failed: Asset Type Dismatch! " + Knight + " is SceneObject, not TextAsset",
                                   "object: none"));
    EXPECT_EQ(Resources->Held(), (Counts{{Knight, 2}}));
}

TEST_P(BothModesTest, AMissingAssetFailsEveryCallerLeavesNoCountAndIsTriedAgain)
{
    const std::string path = AssetAt("late.txt");
    const std::string error = GetParam() ? "Local Resource Task Load Error: No Such Asset: " + path
                                         : "Stream Asset Load Error: Asset " + path + " Load From Resources Failed!";
    Request("1", path);
    Request("2", path);
    Resources->Settle();
    EXPECT_THAT(Heard, ElementsAre("1 failed: " + error, "2 failed: " + error));
    // The error is logged once for the load, though two callers hear of it.
    EXPECT_EQ(Console.Count(error), 1);
    EXPECT_THAT(Component().GetAllAssetRefCnts(), IsEmpty());

    // The failure is not remembered: once the file is there, the same path loads.
    Resources->Write(path, "here");
    EXPECT_EQ(TextOf(Resources->Load(path)), "here");
}

TEST_P(BothModesTest, UnloadingOnlyCountsAndNeverBelowZero)
{
    Request("gone", A);
    // Walks through three states, each with its own message. The first unload takes the loading
    // count from 1 to 0, the second finds it at 0, and B was not asked for at all. After the load
    // has settled, A is in the cache at 0, and one more unload gives the third message.
    Component().UnloadAsset(A);
    Component().UnloadAsset(A);
    Component().UnloadAsset(B);
    Resources->Settle();
    Component().UnloadAsset(A);

    // Letting go during the load does not cancel it: the caller is still answered and the asset
    // stays cached at a count of 0.
    EXPECT_THAT(Heard, ElementsAre("gone: a"));
    EXPECT_EQ(Component().GetAllAssetRefCnts(), (Counts{{A, 0}}));
    EXPECT_EQ(Console.Count("Sub Asset Reference Error: " + A + " Loading Reference Count <= 0!"), 1);
    EXPECT_EQ(Console.Count("Sub Asset Reference Error: " + B + " not in Cache!"), 1);
    EXPECT_EQ(Console.Count("Sub Asset Reference Error: " + A + " Reference Count <= 0!"), 1);
}

TEST_P(BothModesTest, DoGCFreesAPlainAssetAtOnceAndATemplateByTheSweep)
{
    // Weak pointers, because a shared one held by the test would keep its asset alive and
    // expired() could not turn true.
    const std::weak_ptr kept = Resources->Load(B);
    const std::weak_ptr text = Resources->Load(A);
    const std::weak_ptr knight = Resources->Load(Knight);
    Component().UnloadAsset(A);
    Component().UnloadAsset(Knight);

    GameEntry::RequireComponent<BaseComponent>().DoGC();
    EXPECT_TRUE(text.expired());
    // The plain text is gone when DoGC returns, but the template lives on until a later step
    // completes the sweep. B keeps its reference, so it survives both.
    EXPECT_FALSE(knight.expired());
    EXPECT_TRUE(StepUntil([&] { return knight.expired(); }));
    EXPECT_EQ(TextOf(kept.lock()), "b");
    EXPECT_EQ(Component().GetAllAssetRefCnts(), (Counts{{B, 1}}));
}

TEST_P(BothModesTest, TheRecycleTimerCountsScaledTime)
{
    Resources->Load(A);
    Component().UnloadAsset(A);
    Component().SetCheckRecycleResourceIntervalSec(10);
    Engine::Time::SetTimeScale(0.5F);
    // Nineteen steps of 1 second at half speed make 9.5 scaled seconds, short of the interval of
    // 10. The twentieth reaches it and the pass frees A.
    Step(19, 1);
    EXPECT_EQ(Component().GetAllAssetRefCnts().size(), 1);
    Step(1, 1);
    EXPECT_THAT(Component().GetAllAssetRefCnts(), IsEmpty());
}

// Both assets enter the pass with a count of 0. The handler runs when A is freed and takes a
// reference to B, so the count must be read again just before each asset is freed. With a count
// read only at the start of the pass, B would be freed under its new holder.
TEST_P(BothModesTest, AnAssetThatARecycleHandlerAsksForAgainIsKept)
{
    for (const std::string& path : {A, B}) {
        Resources->Load(path);
        Component().UnloadAsset(path);
    }
    Component().RecycleAsset.Add([&](auto&, auto&) { Request("handler", B); });
    EXPECT_THAT(Recycle(), ElementsAre(A));
    EXPECT_EQ(Resources->Held(), (Counts{{B, 1}}));
    EXPECT_TRUE(Console.Contains("Unload Asset Reference Error: " + B + " Reference Count 1 > 0!"));
}

TEST_P(BothModesTest, TheWarningIsRaisedWhenTheOpenPathsCrossTheThreshold)
{
    std::vector<std::string> warnings;
    Component().EnterWarningLoadAssetCount.Add(
        [&](auto&, auto& e) { warnings.push_back(fmt::format("enter {}", e.LoadingAssetCount)); });
    Component().LeaveWarningLoadAssetCount.Add(
        [&](auto&, auto& e) { warnings.push_back(fmt::format("leave {}", e.LoadingAssetCount)); });
    Component().SetWarningLoadAssetCount(3);
    // Three requests but two paths, so the threshold of 3 is not reached.
    for (const std::string& path : {A, B, A})
        Component().LoadAsset(path);
    EXPECT_THAT(warnings, IsEmpty());

    // C makes the third open path and raises the warning; Knight makes the fourth and does not
    // raise it again. As the loads end, the count falls from 4 to 3, which is still in the
    // warning, and then to 2, which leaves it.
    Component().LoadAsset(C);
    Component().LoadAsset(Knight);
    Resources->Settle();
    EXPECT_THAT(std::exchange(warnings, {}), ElementsAre("enter 3", "leave 2"));

    // A threshold of 0 checks nothing and keeps the flag, so the next threshold finds the warning still on.
    const std::string d = AssetAt("d.txt");
    const std::string e = AssetAt("e.txt");
    Resources->Write(d, "d");
    Resources->Write(e, "e");
    Component().SetWarningLoadAssetCount(1);
    Component().LoadAsset(d);
    Component().SetWarningLoadAssetCount(0);
    Component().LoadAsset(e);
    Component().SetWarningLoadAssetCount(5);
    // d is already loading, so this request adds no path, but it runs the check again: 2 open
    // paths against a threshold of 5 end the warning that began at 1.
    Component().LoadAsset(d);
    EXPECT_THAT(warnings, ElementsAre("enter 1", "leave 2"));
}

TEST_P(BothModesTest, ACallbackMayThrowOrStartTheComponentAfreshOrDestroyIt)
{
    // A handle rather than a reference, because it turns false once the component is destroyed,
    // and the last part of the test waits for that.
    const Engine::Handle<ResourceComponent> component = Component();
    Component().SetWarningLoadAssetCount(1);
    Component().SetAssetLoaderCount(1);
    Component().LoadAsset(A, 0, nullptr, {[](auto&&...) { throw std::runtime_error("careless"); }});
    // Restarts the component while it is still answering the callers of A. The third caller is
    // answered all the same, since the load it waited for has ended. B, held back by the cap of 1,
    // is dropped without an answer, and no counts survive.
    Component().LoadAsset(A, 0, nullptr, {[&](auto&&...) { component->InitComponent(); }});
    Request("third", A);
    Request("dropped", B);
    Resources->Settle();
    EXPECT_THAT(Heard, ElementsAre("third: a"));
    EXPECT_THAT(Component().GetAllAssetRefCnts(), IsEmpty());

    Component().LoadAsset(C, 0, nullptr, {[&](auto&&...) { Engine::DestroyImmediate(component.Get()); }});
    Component().LoadAsset(B);
    EXPECT_TRUE(StepUntil([&] { return !component; }));
    // Steps on after the destruction, to show that the request for B left behind does no harm.
    Step(2);
}

// The expected order is the order of the work: a caller's own callback, then its event, then the
// warning check, then the next caller. "leave" comes after the first caller because the path has
// stopped counting as loading by then. A throw in the callback must not skip the rest of that
// chain, neither for the thrower nor for those behind it.
TEST_P(BothModesTest, ACallerWhoseOwnCallbackThrowsStillHasItsEventsAndItsWarningCheck)
{
    const auto note = [&](std::string what) {
        // what is captured by value because it is a parameter of note and is gone when the handler
        // runs.
        return [&, what](auto&, auto& e) { Heard.push_back(what + " " + e.UserData.ToString()); };
    };
    Component().LoadAssetSuccess.Add(note("success"));
    Component().LoadAssetFailure.Add(note("failure"));
    Component().LoadAssetFromLuaSuccess.Add(note("lua success"));
    Component().LoadAssetFromLuaFailure.Add(note("lua failure"));
    Component().EnterWarningLoadAssetCount.Add([&](auto&&...) { Heard.emplace_back("enter"); });
    Component().LeaveWarningLoadAssetCount.Add([&](auto&&...) { Heard.emplace_back("leave"); });
    Component().SetWarningLoadAssetCount(1);
    const auto careless = [](auto&&...) { throw std::runtime_error("careless"); };
    const LoadAssetCallbacks own{[&](auto&&...) { Heard.emplace_back("own success"); },
                                 [&](auto&&...) { Heard.emplace_back("own failure"); }};

    const struct {
        std::string Path;
        const Engine::Type* ThrowerType;
        // What the second and third callers get. The thrower has its own field because in the
        // Knight case it asks for the wrong type and fails alone.
        std::string Outcome;
        std::string ThrowerOutcome;
    } cases[] = {{A, nullptr, "success", "success"},
                 {Knight, &Engine::TypeOf<Engine::TextAsset>(), "success", "failure"},
                 {AssetAt("missing.txt"), nullptr, "failure", "failure"}};
    for (const auto& c : cases) {
        Component().LoadAsset(c.Path, 0, c.ThrowerType, {careless, careless}, "thrower");
        Component().LoadAssetFromLua(c.Path, 0, "script");
        Component().LoadAsset(c.Path, 0, nullptr, own, "third");
        Resources->Settle();
        EXPECT_THAT(TakeHeard(), ElementsAre("enter", c.ThrowerOutcome + " thrower", "leave", c.Outcome + " script",
                                             "lua " + c.Outcome + " script", "own " + c.Outcome, c.Outcome + " third"))
            << c.Path;
    }
    // One for each case: the exception is logged, not swallowed.
    EXPECT_EQ(Console.Count("careless"), 3);
}

TEST_P(BothModesTest, ADestroyedAssetIsLoadedAfreshForEveryoneWhoAsksOrWaitsAndTheCountsBalance)
{
    const std::shared_ptr first = Resources->Load(A);
    Engine::DestroyImmediate(first.get());
    const std::shared_ptr second = Resources->Load(A);
    ASSERT_NE(second, nullptr);
    EXPECT_FALSE(second->IsDestroyed());
    EXPECT_EQ(TextOf(second), "a");
    // The reference taken for the destroyed asset still counts beside the new one, so its holder
    // can unload as usual.
    EXPECT_EQ(Component().GetAllAssetRefCnts(), (Counts{{A, 2}}));

    // The first to be answered destroys what the others wait for.
    std::vector<std::shared_ptr<Engine::Asset>> answers;
    const LoadAssetCallbacks keep{[&](auto&, const auto& asset, auto&&...) { answers.push_back(asset); }};
    Component().LoadAsset(B, 0, nullptr,
                          {[](auto&, const auto& asset, auto&&...) { Engine::DestroyImmediate(asset.get()); }});
    Component().LoadAsset(B, 0, nullptr, keep);
    Component().LoadAsset(B, 0, nullptr, keep);
    Resources->Settle();
    ASSERT_EQ(answers.size(), 2);
    // Those who waited share one fresh load, so they get the same object.
    EXPECT_EQ(answers[0], answers[1]);
    EXPECT_EQ(TextOf(answers[0]), "b");
    EXPECT_EQ(Component().GetAllAssetRefCnts(), (Counts{{A, 2}, {B, 3}}));

    // Two unloads for A and three for B match the requests, including those whose asset was
    // destroyed. A missing or extra count would show as a reference error or as an entry left
    // after the pass.
    for (const std::string& path : {A, A, B, B, B})
        Component().UnloadAsset(path);
    EXPECT_THAT(Recycle(), ElementsAre(A, B));
    EXPECT_THAT(Component().GetAllAssetRefCnts(), IsEmpty());
    EXPECT_FALSE(Console.Contains("Reference Error"));
}

TEST_P(BothModesTest, WhenADestroyedAssetFailsToLoadAfreshOnlyThoseWhoWaitedGiveTheirReferencesBack)
{
    // The first to be answered holds the asset, destroys it, and takes away what it was made from.
    Component().LoadAsset(A, 0, nullptr, {[&](auto&, const auto& asset, auto&&...) {
                              Engine::DestroyImmediate(asset.get());
                              std::filesystem::remove(AppDir / "Resources/a.txt");
                          }});
    Request("waited", A);
    Resources->Settle();
    EXPECT_THAT(TakeHeard(), ElementsAre(::testing::StartsWith("waited failed: ")));
    // Two references were taken. The first caller was answered with an asset, so it keeps its own
    // although that asset is destroyed; the second failed and gave its one back.
    EXPECT_EQ(Component().GetAllAssetRefCnts(), (Counts{{A, 1}}));

    Request("again", A);
    Request("joined", A);
    Resources->Settle();
    EXPECT_THAT(Heard, ElementsAre(::testing::StartsWith("again failed: "), ::testing::StartsWith("joined failed: ")));
    // The two new requests raise the count to 3 and their failure brings it back to 1. The entry
    // must outlive the failure, or the first caller's later unload would find nothing to lower.
    EXPECT_EQ(Component().GetAllAssetRefCnts(), (Counts{{A, 1}}));

    // The path still loads afresh for the next request.
    Resources->Write(A, "back");
    EXPECT_EQ(TextOf(Resources->Load(A)), "back");
    EXPECT_EQ(Component().GetAllAssetRefCnts(), (Counts{{A, 2}}));
    Component().UnloadAsset(A);
    Component().UnloadAsset(A);
    EXPECT_THAT(Recycle(), ElementsAre(A));
    EXPECT_THAT(Component().GetAllAssetRefCnts(), IsEmpty());
    EXPECT_FALSE(Console.Contains("Reference Error"));
}

TEST_P(BothModesTest, ADestroyedAssetWhoseHoldersAllLetGoWhileItLoadsAfreshIsGoneAtOnceWhenThatFails)
{
    const std::shared_ptr held = Resources->Load(A);
    Engine::DestroyImmediate(held.get());
    std::filesystem::remove(AppDir / "Resources/a.txt");
    Request("waited", A);
    // The holder and the waiting request make 2, and this unload makes it 1. The failed load then
    // gives back the last reference, and the entry goes without a recycle pass, so the pass below
    // has nothing to free.
    Component().UnloadAsset(A);
    EXPECT_EQ(Component().GetAllAssetRefCnts(), (Counts{{A, 1}}));

    Resources->Settle();
    EXPECT_THAT(Heard, ElementsAre(::testing::StartsWith("waited failed: ")));
    EXPECT_THAT(Component().GetAllAssetRefCnts(), IsEmpty());
    EXPECT_THAT(Recycle(), IsEmpty());
    EXPECT_FALSE(Console.Contains("Reference Error"));
}

TEST_P(BothModesTest, CallersAreAnsweredInTheOrderTheyAskedThoughEachAnswerDestroysTheAssetAndAsksAgain)
{
    std::vector<std::string> answers;
    int rounds = 4;
    // Declared before it is assigned, because its callback passes the object itself to LoadAsset
    // again.
    LoadAssetCallbacks destroyer;
    destroyer = {[&](auto&, const auto& asset, auto&&...) {
        answers.push_back("destroyer");
        Engine::DestroyImmediate(asset.get());
        if (--rounds > 0)
            Component().LoadAsset(A, 0, nullptr, destroyer);
    }};
    const LoadAssetCallbacks patient{
        [&](auto&, const auto& asset, auto&&...) { answers.push_back("patient: " + TextOf(asset)); }};
    Component().LoadAsset(A, 0, nullptr, destroyer);
    Component().LoadAsset(A, 0, nullptr, patient);
    Resources->Settle();
    // The patient caller asked before the first repeat, so it comes second even though its asset
    // must be loaded afresh. Each repeat is asked for only inside the answer before it, so the
    // other three follow in turn.
    EXPECT_THAT(answers, ElementsAre("destroyer", "patient: a", "destroyer", "destroyer", "destroyer"));

    // Four answers to the destroyer and one to the patient caller make five references.
    for (int unloads = 0; unloads < 5; ++unloads)
        Component().UnloadAsset(A);
    Recycle();
    EXPECT_THAT(Component().GetAllAssetRefCnts(), IsEmpty());
    EXPECT_FALSE(Console.Contains("Reference Error"));
}

TEST_P(BothModesTest, CallersWhoWaitAfreshAreAnsweredInTheOrderTheyAskedWhenTheFreshLoadFails)
{
    // The first answer destroys the asset, takes away what it was made from, and asks five times more. The four who
    // waited with it join that failing load behind the five newcomers, and are still answered before them.
    std::vector<std::string> answers;
    const auto caller = [&](int number) -> LoadAssetCallbacks {
        return {[&, number](auto&&...) { answers.push_back(fmt::format("{}ok", number)); },
                [&, number](auto&&...) { answers.push_back(fmt::format("{}fail", number)); }};
    };
    Component().LoadAsset(A, 0, nullptr, {[&](auto&, const auto& asset, auto&&...) {
                              answers.emplace_back("1ok");
                              Engine::DestroyImmediate(asset.get());
                              std::filesystem::remove(AppDir / "Resources/a.txt");
                              for (int number = 6; number <= 10; ++number)
                                  Component().LoadAsset(A, 0, nullptr, caller(number));
                          }});
    for (int number = 2; number <= 5; ++number)
        Component().LoadAsset(A, 0, nullptr, caller(number));
    Resources->Settle();
    EXPECT_THAT(answers,
                ElementsAre("1ok", "2fail", "3fail", "4fail", "5fail", "6fail", "7fail", "8fail", "9fail", "10fail"));
    // Ten requests, of which nine fail and give their references back. The first was answered with
    // an asset and keeps its own.
    EXPECT_EQ(Component().GetAllAssetRefCnts(), (Counts{{A, 1}}));
    EXPECT_FALSE(Console.Contains("Reference Error"));
}

TEST_P(BothModesTest, OnlyTheArchiveModeCountsArchivesOrNeedsAManifest)
{
    EXPECT_EQ(Component().GetAllAssetArchiveRefCnts().has_value(), !GetParam());
    if (GetParam()) {
        bool isReady = false;
        // The answer comes inside the call, so no step is needed before isReady is checked.
        Component().InitResources([&](bool isSuccess, auto&) { isReady = isSuccess; });
        EXPECT_TRUE(isReady);
    }
}

// The Assets/Resources/ prefix is dropped where present. The cut falls at the first dot even
// inside a folder name, so "ui.set/a.png" ends as "ui"; a dot in first place does not cut.
TEST(BuiltInAssetsTest, APathIsCutAtItsFirstDot)
{
    EXPECT_EQ(BuiltInAssets::GetResourcePath("Assets/Resources/fx/a.b.template"), "fx/a");
    EXPECT_EQ(BuiltInAssets::GetResourcePath("Assets/Art/ui.set/a.png"), "Assets/Art/ui");
    EXPECT_EQ(BuiltInAssets::GetResourcePath(".hidden"), ".hidden");
    EXPECT_EQ(BuiltInAssets::GetResourcePath("Assets/Resources/plain"), "plain");
}

using ResourceComponentTest = ResourceFixture;

TEST_F(ResourceComponentTest, BeforeInitAskingThrowsAndSettingsAreKept)
{
    // Added directly rather than through Resources, so that the component is seen before
    // InitComponent. Loading throws there, while unloading, collecting and stepping pass quietly.
    ResourceComponent& component = Add<ResourceComponent>();
    EXPECT_THROW(component.LoadAsset("a"), QoException);
    EXPECT_EQ(component.GetAllAssetArchiveRefCnts(), std::nullopt);
    component.UnloadAsset("a");
    component.GC();
    component.SetCheckRecycleMaterialIntervalSec(1);
    Step();

    component.InitComponent();
    const auto shader = Engine::Shader::Get(Engine::ShaderKind::Sprite);
    const auto material = component.LoadSharedMaterial(*shader, "a");
    component.UnloadSharedMaterial(*shader, "a");
    // One second is enough only because the interval set before the start was kept.
    Step(1, 1);
    EXPECT_TRUE(material->IsDestroyed());
}

TEST_F(ResourceComponentTest, ASharedMaterialLivesUntilAPassFindsItUnreferenced)
{
    Resources.emplace(*this);
    const auto shader = Engine::Shader::Get(Engine::ShaderKind::Additive);
    const auto namesake = std::make_shared<Engine::Material>();
    namesake->SetName(shader->GetName());

    const auto material = Component().LoadSharedMaterial(*shader, "a");
    EXPECT_EQ(material->GetShader(), shader);
    // Materials are found by the name of the base and the given key, here Additive|a, so another
    // object of the same name gets the same material and adds a reference.
    EXPECT_EQ(Component().LoadSharedMaterial(*namesake, "a"), material);
    EXPECT_NE(Component().LoadSharedMaterial(*shader, "b"), material);

    // Two references were taken, so the third unload finds 0 and is reported. The material stays
    // cached until a pass, which is why the next load returns the same one.
    for (int i = 0; i < 3; ++i)
        Component().UnloadSharedMaterial(*shader, "a");
    EXPECT_EQ(Console.Count("Unload Shared Material Error: Additive|a Reference Count <= 0!"), 1);
    EXPECT_EQ(Component().LoadSharedMaterial(*shader, "a"), material);
    Component().GC();
    EXPECT_FALSE(material->IsDestroyed());

    Component().UnloadSharedMaterial(*shader, "a");
    Component().GC();
    EXPECT_TRUE(material->IsDestroyed());
    Component().UnloadSharedMaterial(*shader, "a");
    EXPECT_TRUE(Console.Contains("Unload Shared Material Error: Additive|a not in Cache!"));
}

TEST_F(ResourceComponentTest, ATextureMaterialIsACopyThatGetsItsTextureOnEveryLoad)
{
    Resources.emplace(*this);
    const auto base = std::make_shared<Engine::Material>();
    base->SetFloat("_Whiteness", 0.5F);
    const auto grass = std::make_shared<Engine::Texture2D>(Engine::Image());
    const auto sand = std::make_shared<Engine::Texture2D>(Engine::Image());

    const auto material = Component().LoadTextureSharedMaterial(*base, *grass);
    EXPECT_EQ(material->GetFloat("_Whiteness"), 0.5F);
    EXPECT_EQ(base->GetMainTexture(), nullptr);
    // Clears the texture on the shared copy, to show that the next load puts it back instead of
    // just handing out the cached material.
    material->SetMainTexture(nullptr);
    EXPECT_EQ(Component().LoadTextureSharedMaterial(*base, *grass), material);
    EXPECT_EQ(material->GetMainTexture(), grass);

    const auto other = Component().LoadTextureSharedMaterial(*base, *sand);
    // Grass was loaded twice and sand once. One unload each leaves 1 and 0, so the pass destroys
    // only the sand material.
    Component().UnloadTextureSharedMaterial(*base, *sand);
    Component().UnloadTextureSharedMaterial(*base, *grass);
    Component().GC();
    EXPECT_TRUE(other->IsDestroyed());
    EXPECT_FALSE(material->IsDestroyed());
}

} // namespace
} // namespace Trunel
