/*
 * Takes signed archives, built-in resources and scenes through loading, sharing and release. Most
 * tests pack a map of paths and texts into an archive signed with Key, mount it and await loads
 * while the engine steps. AssetUser is the sample component whose one field refers to another
 * asset, so chains of references can be built with Using and followed with UsedBy. Weak pointers,
 * handles and the count of live objects then show whether something was shared, kept or freed.
 */
#include "platform/engine/asset/AssetArchive.h"
#include "platform/engine/asset/AssetFormats.h"
#include "platform/engine/asset/Assets.h"
#include "platform/engine/asset/BuiltInResources.h"
#include "platform/engine/asset/SceneLoader.h"
#include "platform/engine/asset/Template.h"
#include "platform/engine/scene/Behaviour.h"
#include "platform/engine/scene/ComponentTypes.h"
#include "platform/engine/scene/Scene.h"
#include "support/TestHost.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <atomic>

namespace Trunel::Engine {
namespace {

using testing::ElementsAre;

class AssetUser : public Behaviour {
public:
    // Makes Uses a named field, which is how the "Uses" path in a template's JSON becomes an
    // asset.
    void Describe(Fields& fields) override { fields("Uses", Uses); }

    std::shared_ptr<Asset> Uses;
};

class AssetTest : public testing::Test, public Testing::TestHost {
protected:
    using Files = std::map<std::string, std::string>;

    AssetTest()
    {
        // Archives are checked against this key file in the app folder. Key is already generated
        // when the constructor's body runs.
        AppDir.Write(ArchiveFile::PublicKeyFileName, Key.GetPublicKey().ToPem());
        ComponentTypes::Register<AssetUser>();
    }

    /// An object that holds the asset at that path.
    static std::string Using(std::string_view path)
    {
        return fmt::format(R"({{"Components": [{{"Type": "AssetUser", "Uses": "{}"}}]}})", path);
    }

    static std::shared_ptr<Asset> UsedBy(const std::shared_ptr<Asset>& user)
    {
        // Needs a loaded template with an AssetUser on its root; the cast throws for another kind
        // of asset. A null result means that the reference was left empty.
        return dynamic_cast<Template&>(*user).GetRoot()->GetComponent<AssetUser>()->Uses;
    }

    static std::string_view TextOf(const std::shared_ptr<Asset>& asset)
    {
        return asset ? dynamic_cast<TextAsset&>(*asset).GetText() : "(none)";
    }

    static Bytes Pack(const Files& files, const Crypto::SigningKey& key)
    {
        ArchiveFile archive;
        for (const auto& [path, text] : files)
            archive.Files[path] = Bytes::Copy(text);
        return archive.Write(key);
    }

    template <class Operation>
    const Operation& Await(const std::shared_ptr<Operation>& operation)
    {
        // Steps the engine until the operation is done. Running out of time fails the test but
        // still returns, so the result may then be unfinished.
        EXPECT_TRUE(StepUntil([&] { return operation->IsDone(); }));
        return *operation;
    }

    std::shared_ptr<AssetArchive> Open(const Bytes& bytes)
    {
        return Await(AssetArchive::LoadFromMemoryAsync(bytes)).GetResult();
    }
    std::shared_ptr<AssetArchive> Mount(const Files& files) { return Open(Pack(files, Key)); }
    std::shared_ptr<Asset> Load(const std::shared_ptr<AssetArchive>& archive, const std::string& path)
    {
        return Await(archive->LoadAssetAsync(path)).GetResult();
    }

    const Crypto::SigningKey Key = Crypto::SigningKey::Generate();
};

TEST_F(AssetTest, AnArchiveLoadsOnlyAsTheAppsOwnKeySignedIt)
{
    const Files files{{"Assets/a.txt", "alpha"}, {"Assets/b.scene", "{}"}};
    const Bytes good = Pack(files, Key);
    const auto archive = Open(good);
    ASSERT_TRUE(archive);
    EXPECT_THAT(archive->GetAssetNames(), ElementsAre("Assets/a.txt"));
    EXPECT_THAT(archive->GetScenePaths(), ElementsAre("Assets/b.scene"));
    EXPECT_EQ(TextOf(Load(archive, "Assets/a.txt")), "alpha");
    EXPECT_FALSE(Load(archive, "Assets/c.txt"));

    // Nothing at all, a cut at 64 bytes, one byte missing, and a whole archive signed with some
    // other key.
    std::vector<Bytes> bad{
        {}, good.Slice(0, 64), good.Slice(0, good.size() - 1), Pack(files, Crypto::SigningKey::Generate())};
    // One changed bit at the start, at byte 64 or at the end must spoil the archive.
    for (const std::size_t position : {std::size_t{0}, std::size_t{64}, good.size() - 1}) {
        ByteBuffer flipped(good.begin(), good.end());
        flipped[position] ^= 1U;
        bad.emplace_back(std::move(flipped));
    }
    for (const Bytes& bytes : bad)
        EXPECT_FALSE(Open(bytes)) << &bytes - bad.data();
    // The caller words the failure for its own log.
    EXPECT_EQ(Await(AssetArchive::LoadFromMemoryAsync(bad.back())).GetError(),
              "FormatError: The archive is damaged, or was not signed for this app.");
    EXPECT_FALSE(Console.Contains("FormatError"));

    // Without the app's public key even the good archive is refused.
    std::filesystem::remove(AppDir / ArchiveFile::PublicKeyFileName);
    EXPECT_FALSE(Open(good));
}

TEST_F(AssetTest, LoadsThatShareAReferenceDecodeItOnceAndOffTheMainThread)
{
    const auto decodes = std::make_shared<std::atomic<int>>();
    // Loading has two steps: the first function decodes on a worker, and its return value goes to
    // the second, which builds the asset on the main thread.
    AssetFormats::Register(
        ".sheet",
        [decodes](const Bytes&) {
            ++*decodes;
            return std::this_thread::get_id();
        },
        [](std::thread::id decoder, const AssetResolver&) {
            EXPECT_NE(decoder, std::this_thread::get_id());
            return std::make_shared<TextAsset>(Bytes::Copy("pixels"));
        });
    const auto art = Mount({{"Assets/Art/units.sheet", ""}});
    const auto units = Mount({{"Assets/a.template", Using("Assets/Art/units.sheet")},
                              {"Assets/b.template", Using("Assets/Art/units.sheet")},
                              {"Assets/c.template", Using("Assets/b.template")}});

    // Both loads start before either is awaited, so they can want the same sheet at the same time:
    // a uses it directly, c through b.
    const auto a = units->LoadAssetAsync("Assets/a.template");
    const auto c = units->LoadAssetAsync("Assets/c.template");
    const auto sheet = UsedBy(Await(a).GetResult());
    EXPECT_EQ(TextOf(sheet), "pixels");
    EXPECT_EQ(sheet->GetName(), "units");
    EXPECT_EQ(UsedBy(UsedBy(Await(c).GetResult())), sheet);
    EXPECT_EQ(Load(art, "Assets/Art/units.sheet"), sheet);
    EXPECT_EQ(*decodes, 1);
}

TEST_F(AssetTest, AMissingOrCircularReferenceLeavesAHoleAndABrokenFileFails)
{
    const auto archive = Mount({{"Assets/lonely.template", Using("Assets/gone.txt")},
                                {"Assets/hen.template", Using("Assets/egg.template")},
                                {"Assets/egg.template", Using("Assets/hen.template")},
                                {"Assets/torn.template", "{\"Name\": "},
                                {"Assets/odd.template", R"({"Components": [{"Type": "Teapot"}]})"}});
    EXPECT_FALSE(UsedBy(Load(archive, "Assets/lonely.template")));
    EXPECT_TRUE(Console.Contains("Assets/lonely.template refers to Assets/gone.txt"));
    // hen holds egg, but egg's reference back to hen is left empty, which breaks the circle.
    EXPECT_FALSE(UsedBy(UsedBy(Load(archive, "Assets/hen.template"))));

    for (const std::string path : {"Assets/torn.template", "Assets/odd.template"}) {
        EXPECT_TRUE(Await(archive->LoadAssetAsync(path)).HasFailed());
        EXPECT_TRUE(Console.Contains(path + " cannot be loaded"));
    }
}

TEST_F(AssetTest, AssetsOutliveTheirArchiveAndANewEditionIsANewAsset)
{
    const Files first{{"Assets/news.txt", "old"}};
    const auto archive = Mount(first);
    // Begun before Unload, so it still completes; a load begun afterwards gives nothing.
    const auto request = archive->LoadAssetAsync("Assets/news.txt");
    archive->Unload();
    const auto news = Await(request).GetResult();
    EXPECT_EQ(TextOf(news), "old");
    EXPECT_FALSE(Load(archive, "Assets/news.txt"));

    // The new archive holds just t.template. Its reference finds the news asset that is still
    // alive.
    EXPECT_EQ(UsedBy(Load(Mount({{"Assets/t.template", Using("Assets/news.txt")}}), "Assets/t.template")), news);
    // Equal content at an equal path is the same asset; changed content makes a new one beside the
    // old.
    EXPECT_EQ(Load(Mount(first), "Assets/news.txt"), news);
    EXPECT_EQ(TextOf(Load(Mount({{"Assets/news.txt", "new"}}), "Assets/news.txt")), "new");
    EXPECT_EQ(TextOf(news), "old");
}

TEST_F(AssetTest, TheSweepFreesChainsThatNobodyHoldsAndKeepsWhatACloneUses)
{
    const auto archive = Mount({{"Assets/outer.template", Using("Assets/inner.template")},
                                {"Assets/inner.template", Using("Assets/leaf.txt")},
                                {"Assets/leaf.txt", "leaf"}});
    const int objectsBefore = Object::GetLiveCount();
    // The strong pointer dies with the statement, so the test itself keeps nothing alive.
    const std::weak_ptr outer = Load(archive, "Assets/outer.template");
    const std::weak_ptr inner = UsedBy(outer.lock());
    const std::weak_ptr leaf = UsedBy(inner.lock());
    SceneObject& clone = dynamic_cast<Template&>(*inner.lock()).Instantiate();
    EXPECT_EQ(clone.GetName(), "inner");
    EXPECT_TRUE(clone.IsActiveInHierarchy());

    Await(Assets::UnloadUnusedAssets());
    // One sweep frees both outer and inner, though outer held inner until then. leaf stays because
    // the clone's component uses it.
    EXPECT_TRUE(outer.expired() && inner.expired());
    EXPECT_EQ(TextOf(leaf.lock()), "leaf");

    DestroyImmediate(&clone);
    Step();
    // Destroying the clone frees no asset by itself; that takes the next sweep.
    EXPECT_FALSE(leaf.expired());
    Await(Assets::UnloadUnusedAssets());
    EXPECT_EQ(Object::GetLiveCount(), objectsBefore);
}

TEST_F(AssetTest, BuiltInResourcesAreFoundWithoutTheirExtensionAndOnlyInsideTheirFolder)
{
    AppDir.Write("Resources/UI/Login.template", Using("Assets/Resources/Text/hello.md"));
    AppDir.Write("Resources/Text/hello.md", "hello");
    AppDir.Write("secret.txt", "not a resource");

    auto login = Await(BuiltInResources::LoadAsync("UI/Login")).GetResult();
    ASSERT_TRUE(login);
    EXPECT_TRUE(login->Fits(TypeOf<SceneObject>()));
    EXPECT_FALSE(login->Fits(TypeOf<TextAsset>()));
    EXPECT_EQ(UsedBy(login), BuiltInResources::Load<TextAsset>("Text/hello"));
    // A part of a name, a folder, an unknown folder, a way out of Resources and an empty path.
    for (const char* path : {"UI/Log", "UI", "Nowhere/Login", "../secret", ""})
        EXPECT_TRUE(Await(BuiltInResources::LoadAsync(path)).HasFailed()) << path;

    // A script may destroy a template's object. The next load makes another.
    DestroyImmediate(login->AsObject());
    login = BuiltInResources::Load("UI/Login");
    const Handle<Object> root = login->AsObject();
    // Unload doesn't destroy the object while login still holds the template; letting go of login
    // does.
    Assets::Unload(*login);
    EXPECT_TRUE(root);
    login.reset();
    EXPECT_FALSE(root);
}

TEST_F(AssetTest, ScenesLoadBesideTheOthersAndABrokenOneLeavesNothing)
{
    const auto art = Mount({{"Assets/sky.txt", "blue"}});
    // Doubled braces are fmt's escape, so the last pair is an empty object and Town has two roots.
    // In Ruin the first object is sound and the second is not, so a half-built scene would show.
    const auto scenes =
        Mount({{"Assets/Town.scene", fmt::format(R"({{"Objects": [{}, {{}}]}})", Using("Assets/sky.txt"))},
               {"Assets/Ruin.scene", R"({"Objects": [{}, {"Layer": 99}]})"}});
    EXPECT_FALSE(Await(SceneLoader::LoadAsync("Assets/Town.scene")).HasFailed());
    const Handle<Scene> town = Scenes::Find("Town");
    ASSERT_EQ(town->GetRoots().size(), 2U);
    const std::weak_ptr sky = town->GetRoots()[0]->GetSceneObject().GetComponent<AssetUser>()->Uses;
    EXPECT_EQ(TextOf(sky.lock()), "blue");
    EXPECT_EQ(Scenes::GetActive().GetName(), "Start");

    EXPECT_TRUE(Await(SceneLoader::LoadAsync("Assets/Ruin.scene")).HasFailed());
    EXPECT_FALSE(Scenes::Find("Ruin"));
    // An unknown scene gives no operation at all, unlike Ruin, whose operation runs and fails.
    EXPECT_FALSE(SceneLoader::LoadAsync("Assets/Nowhere.scene"));
    EXPECT_FALSE(SceneLoader::UnloadAsync("Assets/Ruin.scene"));

    Await(SceneLoader::UnloadAsync("Assets/Town.scene"));
    EXPECT_FALSE(town);
    Await(Assets::UnloadUnusedAssets());
    // sky was held through the scene's component, so it goes with the sweep after the scene is
    // unloaded.
    EXPECT_TRUE(sky.expired());
}

TEST_F(AssetTest, QuittingInTheMiddleOfLoadsLeavesNothingBehind)
{
    std::weak_ptr<AssetRequest> request;
    {
        const auto archive = Mount({{"Assets/a.template", Using("Assets/b.txt")}, {"Assets/b.txt", ""}});
        // b.txt is already loaded when the request for a.template starts. Nothing steps the engine
        // between that request and Quit, so the load is caught halfway.
        Load(archive, "Assets/b.txt");
        request = archive->LoadAssetAsync("Assets/a.template");
    }
    Quit();
    EXPECT_TRUE(request.expired());
    EXPECT_EQ(Object::GetLiveCount(), 0);
}

} // namespace
} // namespace Trunel::Engine
