/*
 * Tests where a requested file comes from: the app, the disk cache or the network. Start publishes
 * the test CDN, connects and returns the error, if there is one. Requests then report through
 * Listen into Heard, and Await steps the engine until enough answers are there and takes them. The
 * server counts its requests, which shows whether an answer was shared, cached or downloaded
 * again.
 */
#include "resource/ResourceCacheComponent.h"

#include "kernel/core/BaseComponent.h"
#include "kernel/core/GameEntry.h"
#include "kernel/core/QoException.h"
#include "resource/ResourceFixture.h"
#include "resource/source/NoResourceCacheManager.h"
#include "support/http/HttpServer.h"
#include "support/resource/TestCdn.h"

namespace Trunel {
namespace {

using ::testing::ElementsAre;
using ::testing::StartsWith;

class ResourceCacheComponentTest : public ResourceFixture {
protected:
    ResourceCacheComponentTest() { Server.ServeFolder(Cdn.Dir.Path()); }

    NullableString Start()
    {
        Cdn.Publish(*this, Server.Url());
        Resources.emplace(*this);
        return Resources->Connect();
    }

    static ResourceCacheComponent& Source() { return GameEntry::RequireComponent<ResourceCacheComponent>(); }

    // Puts the caller's text in front of the content, so that a test can tell which request was
    // answered. Failures carry a fixed prefix and no caller.
    ResourceRequestCallbacks Listen()
    {
        return {[this](auto&, const Bytes& data, auto, auto& caller) {
                    Heard.push_back(caller.ToString() + std::string(data.Text()));
                },
                [this](auto&, const std::string& error, auto&) { Heard.push_back("failed: " + error); }};
    }

    std::vector<std::string> Await(std::size_t count)
    {
        EXPECT_TRUE(StepUntil([&] { return Heard.size() >= count; }));
        return TakeHeard();
    }

    // If nothing arrives in time, at(0) throws on the empty list, so the test ends there rather
    // than reading a missing element.
    std::string Fetch(const std::string& path)
    {
        Source().RequestResource(path, Listen());
        return Await(1).at(0);
    }

    // Pads 0 to 32 digits, which is the form of version that the disk cache stores. A name without
    // it is downloaded but not kept.
    static std::string Versioned(std::string_view name) { return fmt::format("{}_{:032}", name, 0); }

    Testing::TestCdn Cdn;
    Testing::HttpServer Server;
};

TEST_F(ResourceCacheComponentTest, OneSourceServesAFileTheAppBeforeTheCacheBeforeTheNetwork)
{
    // The space and the # have to survive the way to the file, since an unescaped # would begin
    // the fragment of a URL.
    const std::string packaged = Versioned("a #1/packaged"), lost = Versioned("lost"), cached = Versioned("cached"),
                      remote = Versioned("remote");
    Cdn.Packaged.AddAssets(std::vector{packaged, lost});
    AppDir.Write("StreamingAssets/" + packaged, "app");
    for (const std::string& path : {packaged, lost, cached})
        DataDir.Write("Download/StreamingAssets/" + path, "cache");
    for (const std::string& path : {packaged, lost, cached, remote})
        Cdn.Dir.Write("archives/" + path, "network");
    ASSERT_EQ(Start(), std::nullopt);

    EXPECT_EQ(Fetch(packaged), "app");
    // The list says that the app holds this file, so the request fails when it is absent there.
    // The copies in the cache and on the server are not tried.
    EXPECT_THAT(Fetch(lost), StartsWith("failed"));
    EXPECT_EQ(Fetch(cached), "cache");
    EXPECT_EQ(Fetch(remote), "network");
    EXPECT_EQ(Fetch(remote), "network");
    // Only the first request for the remote file reached the server; the second was answered from
    // the cache.
    EXPECT_EQ(Server.Count("/archives/"), 1);
    EXPECT_TRUE(StepUntil([&] { return DataDir.Exists("Download/StreamingAssets/" + remote); }));
}

TEST_F(ResourceCacheComponentTest, OverlappingRequestsOfOneKindShareADownload)
{
    Cdn.Dir.Write("archives/file", "archive");
    Cdn.Dir.Write("file", "other");
    ASSERT_EQ(Start(), std::nullopt);

    Source().RequestResource("file", Listen(), "1 ");
    Source().RequestResource("file", {});
    // Asks again from inside its own success callback, when the shared download has already ended.
    // That request needs a second download, which makes two in all, and it is heard after both
    // listeners of the first.
    Source().RequestResource("file", {[&](auto&&...) { Source().RequestResource("file", Listen(), "again "); }});
    Source().RequestResource("file", Listen(), "2 ");
    EXPECT_THAT(Await(3), ElementsAre("1 archive", "2 archive", "again archive"));
    EXPECT_EQ(Server.Count("/archives/file"), 2);

    Source().RequestResource("file", Listen());
    // The same name of the other kind is another file, so these two must not share a download.
    // They may end in either order.
    Source().RequestRemoteResource("file", Listen());
    EXPECT_THAT(Await(2), ::testing::UnorderedElementsAre("archive", "other"));
}

// Both paths lead to one file, and the load under way belongs to "a". The request for "./a" is
// refused, because its listener would otherwise be given a path that it never asked for.
TEST_F(ResourceCacheComponentTest, ASecondPathToTheSameFileFailsRatherThanBeToldTheFirst)
{
    Cdn.Packaged.AddAssets(std::vector<std::string>{"a", "./a"});
    AppDir.Write("StreamingAssets/a", "app");
    ASSERT_EQ(Start(), std::nullopt);
    Source().RequestResource("a", Listen());
    Source().RequestResource("./a", Listen());
    EXPECT_THAT(
        Await(2),
        ElementsAre(
            "app",
            "failed: Local Stream Asset Load Success Error: Different Load Asset Path, Source: ./a, Current: a"));
}

TEST_F(ResourceCacheComponentTest, AnArchivesUrlLosesOneLeadingSlashOfItsFolderAndNothingElse)
{
    const auto url = [](const char* folder) {
        return CDNLocation{"root", folder}.GetUrl(ResourceKind::StreamAsset, "a/b");
    };
    EXPECT_EQ(url(""), "root/a/b");
    EXPECT_EQ(url("/x"), "root/x/a/b");
    EXPECT_EQ(url("x/"), "root/x//a/b");
    // The folder applies to archives only, and the slash in front of the path is kept.
    EXPECT_EQ((CDNLocation{"root", "x"}.GetUrl(ResourceKind::Resource, "/a")), "root//a");
}

TEST_F(ResourceCacheComponentTest, InitialisationFailsForABadListAndCanBeTriedAgain)
{
    using Testing::TestCdn;
    ASSERT_EQ(Start(), std::nullopt);
    // The lists have version 2, no version, the key 1 twice, and no container around them. Connect
    // is called again on the same object, so a failed attempt must leave nothing behind that
    // blocks the next.
    for (const std::string& list :
         {TestCdn::Wrap("[Version]\nVersion=2"), TestCdn::Wrap("[Assets]\n1=a"),
          TestCdn::Wrap("[Version]\nVersion=1\n[Assets]\n1=a\n1=b"), std::string("no container")}) {
        AppDir.Write("StreamingAssets/stream_asset_list", list);
        EXPECT_EQ(Resources->Connect(), "Parse All Local Stream Asset List Error") << list;
    }
    std::filesystem::remove(AppDir / "StreamingAssets/stream_asset_list");
    EXPECT_NE(Resources->Connect(), std::nullopt);
    // Start publishes the list anew, which puts back the file removed above.
    EXPECT_EQ(Start(), std::nullopt);
}

TEST_F(ResourceCacheComponentTest, WithoutTheFolderOfTheArchivesInitialisationThrowsAndThenFails)
{
    // This answer replaces the published file and names no folder for the archives.
    Server.Answer("/update.ini", {"[Config]\nPatchVersion=1"});
    EXPECT_THROW(Start(), QoException);

    std::optional<bool> outcome;
    // The call throws and the callback still reports false, so a caller that only waits for the
    // outcome is not left hanging.
    EXPECT_THROW(Source().InitResourceCache([&](bool isSuccess, auto&) { outcome = isSuccess; }), QoException);
    ASSERT_TRUE(StepUntil([&] { return outcome.has_value(); }));
    EXPECT_FALSE(*outcome);
}

TEST_F(ResourceCacheComponentTest, TheEditingSourcesHaveNoListAndNoCache)
{
    // The path is versioned and could be stored, which gives the check for an absent Download
    // folder its meaning.
    const std::string path = Versioned("a");
    AppDir.Write("StreamingAssets/" + path, "app");
    Cdn.Dir.Write("archives/" + path, "network");
    Cdn.Dir.Write(path, "other");
    Add<BaseComponent>().SetEditorResourceMode(true);
    ASSERT_EQ(Start(), std::nullopt);

    EXPECT_EQ(Fetch(path), "app");
    Source().RequestRemoteResource(path, Listen());
    EXPECT_THAT(Await(1), ElementsAre("other"));

    CDNNoResourceCacheManager downloading;
    // Nobody has to listen for the end of the initialisation; requests work all the same.
    downloading.InitResourceCache(nullptr);
    downloading.Request(ResourceKind::StreamAsset, path, Listen(), {});
    EXPECT_THAT(Await(1), ElementsAre("network"));
    EXPECT_FALSE(DataDir.Exists("Download"));
}

} // namespace
} // namespace Trunel
