/*
 * Tests how assets and the archives that contain them are counted, kept and released. Loading an
 * asset adds to the count of its own archive and of each archive that this one depends on, and
 * unloading takes the same counts back. What has reached zero stays in memory until a collecting
 * pass, which Recycle runs and reports. Archives have to be added before Start, which publishes
 * the manifest that maps assets to archives.
 */
#include "resource/stream/ArchiveFixture.h"

namespace Trunel {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class ArchiveModeTest : public ArchiveFixture {
protected:
    // Has to be declared first, as the two archives below name it as a dependency when they are
    // initialised. World names it twice on purpose, and each mention counts.
    const std::string Common = AddArchive("common", {"c1", "c2"});
    const std::string Town = AddArchive("town", {"t1", "t2"}, {Common});
    const std::string World = AddArchive("world", {"w1", "w2"}, {Common, Common});
    const std::string T1 = AssetAt("t1");
    const std::string T2 = AssetAt("t2");
    const std::string W1 = AssetAt("w1");
};

TEST_F(ArchiveModeTest, AnArchiveIsLoadedOnceAndStaysUntilItsLastAssetHasGone)
{
    Start();
    Request("town", T1);
    Request("world", W1);
    Resources->Settle();
    Request("cached", T1);
    EXPECT_THAT(Heard, ::testing::UnorderedElementsAre("town: t1", "world: w1", "cached: t1"));
    EXPECT_EQ(Server.Count("/archives/"), 3);
    // Each load of T1 adds one to Town and one to Common, and the load of W1 adds one to World and
    // two to Common. That gives 2, 1 and 2 + 2 = 4, though each archive was downloaded once.
    EXPECT_EQ(ArchiveCounts(), (Counts{{Common, 4}, {Town, 2}, {World, 1}}));

    const std::weak_ptr world = Resources->Load(W1);
    // W1 was requested and then loaded again, so it takes two unloads to let it go.
    Component().UnloadAsset(W1);
    Component().UnloadAsset(W1);
    EXPECT_THAT(Recycle(), ElementsAre(W1, World));
    EXPECT_TRUE(world.expired());

    Component().UnloadAsset(T1);
    EXPECT_THAT(Recycle(), IsEmpty());
    Component().UnloadAsset(T1);
    EXPECT_THAT(Recycle(), ElementsAre(T1, Common, Town));
    EXPECT_THAT(ArchiveCounts(), IsEmpty());
}

// All three loaded archives hold a single asset. Only "lone" may go: "needed" is named by another
// archive, even though that one is never loaded, and the third holds a scene.
TEST_F(ArchiveModeTest, AnArchiveThatHasGivenItsOneAssetGoesUnlessItIsDependedOnOrHoldsAScene)
{
    const std::string lone = AddArchive("lone", {"lone"});
    const std::string needed = AddArchive("needed", {"needed"});
    AddArchive("user", {"user"}, {needed});
    AddArchive("scene", {"Town.scene"});
    Start();
    const auto asset = Resources->Load(AssetAt("lone"));
    Resources->Load(AssetAt("needed"));
    Resources->Load(AssetAt("Town.scene"));

    EXPECT_THAT(Recycle(), ElementsAre(lone));
    EXPECT_EQ(TextOf(asset), "lone");

    Console.Clear();
    // The asset outlives its archive, so the same object is returned without loading the archive
    // again. Unloading it must then not take counts from an archive that is gone, which would log
    // a reference error.
    EXPECT_EQ(Resources->Load(AssetAt("lone")), asset);
    Component().UnloadAsset(AssetAt("lone"));
    Component().UnloadAsset(AssetAt("lone"));
    EXPECT_FALSE(ArchiveCounts().contains(lone));
    EXPECT_FALSE(Console.Contains("Reference Error"));
}

TEST_F(ArchiveModeTest, AnAssetLoadsWithoutAnArchiveThatItOnlyDependsOn)
{
    Start();
    // Only the dependency fails, so T1 still loads. Its count on Common is kept all the same: T1
    // and T2 together make 2, and unloading both brings it back to zero.
    Server.Answer(UrlPath(Common), {.Status = 503});
    EXPECT_EQ(TextOf(Resources->Load(T1)), "t1");

    Server.Answer(UrlPath(Common), {Cdn.Dir.Read(Cdn.Locate(Common))});
    Resources->Load(T2);
    EXPECT_EQ(ArchiveCounts(), (Counts{{Common, 2}, {Town, 2}}));
    Component().UnloadAsset(T1);
    Component().UnloadAsset(T2);
    EXPECT_THAT(Resources->Held(), IsEmpty());
}

TEST_F(ArchiveModeTest, WithoutItsOwnArchiveARequestFailsOnceAllHaveAnsweredAndGivesEverythingBack)
{
    Start();
    Server.Answer(UrlPath(Town), {.Status = 404});
    // Holding Common back shows that the failure of Town alone does not end the requests. They
    // wait until both archives have answered.
    Server.Hold(UrlPath(Common));
    Request("1", T1);
    Request("2", T1);
    ASSERT_TRUE(StepUntil([&] { return Console.Contains(Town + " Error"); }));
    EXPECT_THAT(Heard, IsEmpty());

    Server.Release(UrlPath(Common));
    Resources->Settle();
    const std::string error = fmt::format("Stream Resource Load Error: {} Relate AssetArchive {} Error!", T1, Town);
    EXPECT_THAT(Heard, ElementsAre("1 failed: " + error, "2 failed: " + error));
    EXPECT_THAT(Component().GetAllAssetRefCnts(), IsEmpty());
    // Common did arrive, but the failed requests gave back their counts, so the next pass takes
    // it.
    EXPECT_THAT(Recycle(), ElementsAre(Common));
    EXPECT_THAT(ArchiveCounts(), IsEmpty());
}

TEST_F(ArchiveModeTest, UnloadingAFailedPathTakesNoCountFromAnotherAsset)
{
    const std::string ghost = AssetAt("ghost");
    // The manifest promises an asset that the archive does not contain, so the archive loads and
    // the asset does not.
    Cdn.Manifest.SetAssetRelatePackagePath(ghost, Town);
    Start();
    Resources->Load(T1);
    Resources->Load(T2);
    Request("ghost", ghost);
    Resources->Settle();
    EXPECT_THAT(Heard, ElementsAre("ghost failed: Stream Asset Load Error: Asset " + ghost +
                                   " Load From Relate AssetArchive Failed!"));

    Component().UnloadAsset(ghost);
    Component().UnloadAsset(T2);
    // T2 was loaded once, so this second unload has to do nothing, like the one of the failed
    // path. If either were passed on, the count of Town would fall from 1 to 0 while T1 still
    // needs it.
    Component().UnloadAsset(T2);
    EXPECT_EQ(Resources->Held(), (Counts{{T1, 1}, {Town, 1}, {Common, 1}}));
}

TEST_F(ArchiveModeTest, APassLeavesTheArchivesOfALoadThatNobodyHoldsAnyMore)
{
    Start();
    Resources->Load(AssetAt("c1"));
    // Common is now in memory with nobody holding it, which would make it free to go. The load of
    // T1 needs it, and a pass must spare it even after T1 was unloaded in the middle of loading.
    Component().UnloadAsset(AssetAt("c1"));
    Server.Hold(UrlPath(Town));
    Request("gone", T1);
    Component().UnloadAsset(T1);
    Component().GC();
    EXPECT_TRUE(ArchiveCounts().contains(Common));

    Server.Release(UrlPath(Town));
    ASSERT_TRUE(StepUntil([&] {
        // Runs a pass at each step, so that one also falls between the arrival of the archive and
        // the loading of the asset from it.
        Component().GC();
        return !Heard.empty();
    }));
    EXPECT_THAT(Heard, ElementsAre("gone: t1"));
}

TEST_F(ArchiveModeTest, AssetsGiveBackWhatTheyTookUnderAnEarlierManifest)
{
    const std::string moved = AssetAt("moved.txt");
    Start();
    Resources->Write(moved, "built in");
    EXPECT_EQ(TextOf(Resources->Load(moved)), "built in");
    Resources->Load(T1);

    // The new manifest puts t1 into another archive. Unloading T1 has to release Town and Common,
    // from which it was loaded; going by the new manifest would take the one count that T2 has on
    // the patch.
    Cdn.Manifest = {};
    const std::string patch = AddArchive("patch", {"t1", "t2", "moved.txt"});
    Start();
    Resources->Load(T2);
    Component().UnloadAsset(T1);
    Component().UnloadAsset(moved);
    EXPECT_EQ(Resources->Held(), (Counts{{T2, 1}, {patch, 1}}));
}

TEST_F(ArchiveModeTest, ADestroyedAssetLoadsAgainEvenFromAnArchiveThatWasDroppedAndEveryCountComesBack)
{
    const std::string lone = AddArchive("lone", {"lone"});
    const std::string lonePath = AssetAt("lone");
    Start();
    const std::shared_ptr t1 = Resources->Load(T1);
    const std::shared_ptr first = Resources->Load(lonePath);
    EXPECT_THAT(Recycle(), ElementsAre(lone));
    Request("cached", lonePath);
    // Destroys the objects behind the component's back while their counts stand. The request just
    // made for the lone asset must still be answered with a living one.
    Engine::DestroyImmediate(t1.get());
    Engine::DestroyImmediate(first.get());

    EXPECT_EQ(TextOf(Resources->Load(T1)), "t1");
    EXPECT_EQ(TextOf(Resources->Load(lonePath)), "lone");
    EXPECT_THAT(Heard, ElementsAre("cached: lone"));
    // The archive was dropped earlier, but it returns with a count for each of the three holders
    // of its asset. Otherwise the three unloads below would take more than was there.
    EXPECT_EQ(Resources->Held(), (Counts{{T1, 2}, {Town, 2}, {Common, 2}, {lonePath, 3}, {lone, 3}}));

    for (const std::string& path : {T1, T1, lonePath, lonePath, lonePath})
        Component().UnloadAsset(path);
    EXPECT_THAT(Recycle(), ElementsAre(lonePath, T1, Common, lone, Town));
    EXPECT_THAT(ArchiveCounts(), IsEmpty());
    EXPECT_FALSE(Console.Contains("Reference Error"));
}

TEST_F(ArchiveModeTest, ARaisedPriorityReachesTheArchivesThatWait)
{
    const std::string first = AddArchive("first", {"first"});
    const std::string middle = AddArchive("middle", {"middle"});
    Start();
    // With a single loader the rest has to queue, so the order of the server's requests shows the
    // priorities.
    Component().SetAssetLoaderCount(1);
    Server.ClearRequests();
    Request("", AssetAt("first"));
    Request("", AssetAt("middle"), 1);
    Request("", T1);
    // The first archive is already on its way and keeps its place. Raising T1 to 2 has to move
    // Town and also its dependency Common ahead of the archive waiting with 1.
    Component().UpdateLoadAssetPriority(T1, 2);
    Resources->Settle();

    std::vector<std::string> order;
    for (const Testing::ServedRequest& request : Server.Requests())
        order.push_back(request.Path);
    EXPECT_THAT(order, ElementsAre(UrlPath(first), UrlPath(Town), UrlPath(Common), UrlPath(middle)));
}

} // namespace
} // namespace Trunel
