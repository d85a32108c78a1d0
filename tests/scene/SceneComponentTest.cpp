/*
 * Tests loading and unloading of scenes through SceneComponent, with scenes served from three
 * small archives. Callbacks and events both write into Heard, so one list shows who was told what
 * and in which order. A test makes its requests, steps the engine through Await until the path is
 * neither loading nor unloading, and compares the lines that Await hands over and clears. Requests
 * that can be answered at once are checked without stepping.
 */
#include "platform/engine/render/Camera.h"
#include "platform/engine/scene/Scene.h"
#include "support/resource/TestCdn.h"
#include "support/resource/TestResources.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

namespace Trunel {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

const std::string Town = "Assets/Scenes/Town.scene";
// Shares its file name with Town, so the two can be told apart by the full path alone.
const std::string OtherTown = "Assets/Other/Town.scene";
const std::string Empty = "Assets/Scenes/Empty.scene";
// It is in the archive and can be read, but names a component type that does not exist.
const std::string Broken = "Assets/Scenes/Broken.scene";
const std::string NoScene = "Assets/Scenes/notes.txt";

class SceneComponentTest : public ::testing::Test, public Testing::TestEngine {
protected:
    SceneComponentTest()
    {
        Cdn.AddArchive("scenes",
                       {{Town, R"({"Objects": [{"Name": "Main Camera", "Components": [{"Type": "Camera"}]}]})"},
                        {Broken, R"({"Objects": [{"Components": [{"Type": "Nonsense"}]}]})"},
                        {NoScene, ""}});
        Cdn.AddArchive(
            "other", {{OtherTown,
                       R"({"Objects": [{"Name": "Eye", "Tag": "MainCamera", "Components": [{"Type": "Camera"}]}]})"}});
        Cdn.AddArchive("empty", {{Empty, "{}"}});
        Cdn.Publish(*this);
        EXPECT_EQ(Resources.Connect(), std::nullopt);

        // Records the event and the caller's user data. Without user data the line ends in a
        // space, which is why tests expect "loaded ".
        const auto note = [this](std::string name) {
            return [this, name](auto&, auto& e) { Heard.push_back(name + " " + e.UserData.ToString()); };
        };
        Scenes.LoadSceneSuccess.Add(note("loaded"));
        Scenes.LoadSceneFailure.Add(note("not loaded"));
        Scenes.UnloadSceneSuccess.Add(note("unloaded"));
        Scenes.UnloadSceneFailure.Add(note("not unloaded"));
    }

    SceneCallbacks Listen()
    {
        // Success notes the duration and failure the error text, so a callback's line cannot be
        // mistaken for an event's.
        return {[this](auto&, float duration, auto&) { Heard.push_back(fmt::format("after {}", duration)); },
                [this](auto&, const std::string& error, auto&) { Heard.push_back(error); }};
    }

    std::vector<std::string> Await(const std::string& path)
    {
        EXPECT_TRUE(StepUntil([&] { return !Scenes.IsSceneLoading(path) && !Scenes.IsSceneUnloading(path); }));
        // Leaves Heard empty, so that the next wait sees new lines alone.
        return std::exchange(Heard, {});
    }

    void Load(const std::string& path)
    {
        Scenes.LoadScene(path);
        EXPECT_THAT(Await(path), ElementsAre("loaded "));
    }

    Testing::TestCdn Cdn;
    Testing::TestResources Resources{*this};
    SceneComponent& Scenes = Resources.Scenes();
    std::vector<std::string> Heard;
};

TEST_F(SceneComponentTest, RequestsShareOneLoadOrUnloadAndEachIsAnsweredAndAnnounced)
{
    Scenes.LoadScene(Town, 0, Listen(), 1);
    // Two seconds pass between the requests. The load that serves both reports 2 to the first
    // caller and 0 to the second, because each duration runs from its own request.
    Step(1, 2);
    Scenes.LoadScene(Town, 0, Listen(), 2);
    EXPECT_FALSE(Scenes.IsSceneLoaded(Town));
    EXPECT_THAT(Await(Town), ElementsAre("after 2", "loaded 1", "after 0", "loaded 2"));
    EXPECT_TRUE(Scenes.IsSceneLoaded(Town));
    // Two requests but one load, hence one reference, which the single unload below gives back.
    EXPECT_EQ(Resources.Held().at(Town), 1);

    Scenes.UnloadScene(Town, Listen(), 3);
    // Has no callbacks, so the announcement alone answers it.
    Scenes.UnloadScene(Town, {}, 4);
    // The scene stops counting as loaded as soon as its unload is asked for, before a frame has
    // passed.
    EXPECT_FALSE(Scenes.IsSceneLoaded(Town));
    EXPECT_THAT(Await(Town), ElementsAre("after 0", "unloaded 3", "unloaded 4"));
    EXPECT_EQ(Engine::Scenes::Find(Town), nullptr);
    EXPECT_THAT(Resources.Held(), IsEmpty());
    // The component still names the scene that was active last, although the engine no longer has
    // it.
    EXPECT_EQ(Scenes.GetActiveSceneAssetName(), Town);
    EXPECT_EQ(Scenes.GetMainCamera(), nullptr);
}

TEST_F(SceneComponentTest, TheSceneLoadedLastIsActiveAndTheTaggedCameraComesBeforeTheNamedOne)
{
    const std::string start = Scenes.GetActiveSceneAssetName().value();
    EXPECT_TRUE(Scenes.IsSceneLoaded(start));
    Load(Town);
    EXPECT_EQ(Scenes.GetMainCamera()->GetName(), "Main Camera");
    Load(OtherTown);
    EXPECT_EQ(Engine::Scenes::GetActive().GetPath(), OtherTown);
    // Town's camera is still there and matches by name, but the MainCamera tag wins.
    EXPECT_EQ(Scenes.GetMainCamera()->GetName(), "Eye");

    // Loading a loaded scene and unloading one that was never loaded both succeed inside the call,
    // so Heard is read without stepping. The load also makes Town the active scene again.
    Scenes.LoadScene(Town, 0, Listen(), "again");
    Scenes.UnloadScene(Empty, Listen(), "never there");
    EXPECT_THAT(std::exchange(Heard, {}), ElementsAre("after 0", "loaded again", "after 0", "unloaded never there"));
    EXPECT_EQ(Engine::Scenes::GetActive().GetPath(), Town);
    EXPECT_EQ(Scenes.GetActiveSceneAssetName(), Town);

    Scenes.UnloadScene(start);
    EXPECT_THAT(Await(start), ElementsAre("unloaded "));
}

TEST_F(SceneComponentTest, ASceneCannotTurnRoundHalfWayButCanFromItsCallback)
{
    // Runs when the load has succeeded but before it is announced. The unload is accepted here,
    // which puts the scene in the unloading state, so the load right after it is refused.
    Scenes.LoadScene(Town, 0, {[&](auto&&...) {
                         Scenes.UnloadScene(Town);
                         Scenes.LoadScene(Town, 0, Listen(), "while going");
                     }});
    // Refused at once because the load is still under way; this caller's lines therefore come
    // first.
    Scenes.UnloadScene(Town, Listen(), "while coming");
    // The scene is already unloading when its load ends, so this wait runs through both. The load
    // is still announced as a success, after the refusal from inside its callback.
    EXPECT_THAT(Await(Town),
                ElementsAre("Unload Scene Error: Scene " + Town + " is Loading!", "not unloaded while coming",
                            "Load Scene Error: Scene " + Town + " is Unloading!", "not loaded while going", "loaded ",
                            "unloaded "));
}

TEST_F(SceneComponentTest, AFailedLoadLeavesNoSceneAndNoReference)
{
    // The first path is in no archive and fails as an asset. The other two are found but cannot be
    // made into a scene, so the reference taken on the asset has to be given back.
    const std::pair<std::string, std::string> cases[] = {{"Assets/Scenes/Missing.scene", "Load From Resources Failed!"},
                                                         {Broken, "Load Scene Failed!"},
                                                         {NoScene, "Load Scene Failed!"}};
    for (const auto& [path, error] : cases) {
        Scenes.LoadScene(path, 0, Listen(), 1);
        // Joins the same load without callbacks: the error text is heard once and the failure
        // announced twice.
        Scenes.LoadScene(path, 0, {}, 2);
        EXPECT_THAT(Await(path), ElementsAre(HasSubstr(error), "not loaded 1", "not loaded 2")) << path;
        EXPECT_FALSE(Scenes.IsSceneLoaded(path));
        EXPECT_THAT(Resources.Held(), IsEmpty()) << path;
    }
}

TEST_F(SceneComponentTest, AFailedUnloadLeavesTheSceneCountedAsLoaded)
{
    Load(Town);
    // Takes the scene away behind the component's back, so the engine has nothing to unload and
    // the request fails.
    Engine::DestroyImmediate(Engine::Scenes::Find(Town));
    Scenes.UnloadScene(Town, Listen());
    EXPECT_THAT(Await(Town), ElementsAre("Unload Scene Failed!", "not unloaded "));
    EXPECT_TRUE(Scenes.IsSceneLoaded(Town));
}

TEST_F(SceneComponentTest, OnlyTheCallerHearsOfAnInvalidPath)
{
    // A null and an empty path give the same message. The other two are refused for lacking the
    // "Assets/" prefix, which is case-sensitive. No event follows, and the answers come inside the
    // calls.
    Scenes.LoadScene(std::nullopt, 0, Listen());
    Scenes.LoadScene("assets/Town.scene", 0, Listen());
    Scenes.UnloadScene("", Listen());
    Scenes.UnloadScene("Town", Listen());
    EXPECT_THAT(Heard, ElementsAre("Load Scene Error: Scene Path is null!",
                                   "Load Scene Error: Scene Path assets/Town.scene is Invalid!",
                                   "Unload Scene Error: Scene Path is null!",
                                   "Unload Scene Error: Scene Path Town is Invalid!"));
}

TEST_F(SceneComponentTest, AJoiningRequestRaisesThePriorityOfTheArchive)
{
    Resources->SetAssetLoaderCount(1);
    // Occupies the single loader so that the scene requests have to queue. It is taken out of the
    // order afterwards because its place says nothing about priority.
    Resources->LoadAssetFromLua(NoScene);
    std::vector<std::string> order;
    Resources->LoadAssetSuccess.Add([&](auto&, auto& e) { order.push_back(e.AssetName); });
    Scenes.LoadScene(OtherTown, 1);
    Scenes.LoadScene(Empty, 0);
    // Raises the waiting request from 0 to 2, past the 1 of OtherTown, which was asked for earlier
    // and would otherwise go first.
    Scenes.LoadScene(Empty, 2);
    Resources.Settle();
    std::erase(order, NoScene);
    EXPECT_THAT(order, ElementsAre(Empty, OtherTown));
}

TEST_F(SceneComponentTest, ACallerWhoseCallbackThrowsIsStillAnnouncedAndThoseAfterItAreAnswered)
{
    // Throws for success and failure alike and records nothing, so the first caller shows up in
    // Heard by its event alone.
    const auto careless = [](auto&&...) { throw std::runtime_error("careless"); };
    const auto load = [&](const std::string& path, const SceneCallbacks& callbacks, int caller) {
        Scenes.LoadScene(path, 0, callbacks, caller);
    };
    const auto unload = [&](const std::string& path, const SceneCallbacks& callbacks, int caller) {
        Scenes.UnloadScene(path, callbacks, caller);
    };
    // The order of the cases matters. The first loads Town, the second finds it loaded, and the
    // third unloads it; the fourth unloads a scene that was never loaded and the last fails to
    // load. Together they cover answers given later and answers given inside the call.
    const struct {
        std::function<void(const std::string&, const SceneCallbacks&, int)> Ask;
        std::string Path;
        std::vector<::testing::Matcher<const std::string&>> Heard;
    } cases[] = {{load, Town, {"loaded 1", "after 0", "loaded 2"}},
                 {load, Town, {"loaded 1", "after 0", "loaded 2"}},
                 {unload, Town, {"unloaded 1", "after 0", "unloaded 2"}},
                 {unload, Empty, {"unloaded 1", "after 0", "unloaded 2"}},
                 {load,
                  "Assets/Scenes/Missing.scene",
                  {"not loaded 1", HasSubstr("Load From Resources Failed!"), "not loaded 2"}}};
    for (const auto& c : cases) {
        c.Ask(c.Path, {careless, careless}, 1);
        c.Ask(c.Path, Listen(), 2);
        EXPECT_THAT(Await(c.Path), ElementsAreArray(c.Heard)) << c.Path;
    }
    // One throw in each of the five cases, logged rather than passed on to the caller.
    EXPECT_EQ(Console.Count("careless"), 5);
}

TEST_F(SceneComponentTest, ASceneIsNamedAfterItsFile)
{
    // The name is what follows the last slash, cut at its last ".scene": "a.scene.scene.old"
    // becomes "a.scene". A ".scene" at the very start is kept, since cutting there would leave
    // nothing.
    const std::pair<NullableString, NullableString> cases[] = {{"Assets/Scenes/Battle.scene", "Battle"},
                                                               {"a.scene.scene.old", "a.scene"},
                                                               {"Assets/x.scene/plain", "plain"},
                                                               {"Assets/.scene", ".scene"},
                                                               {"Assets/", std::nullopt},
                                                               {"", std::nullopt},
                                                               {std::nullopt, std::nullopt}};
    for (const auto& [path, name] : cases)
        EXPECT_EQ(SceneComponent::GetSceneName(path), name);
    // One line for each of the three cases that give no name.
    EXPECT_EQ(Console.Count("is Invalid."), 3);
}

} // namespace
} // namespace Trunel
