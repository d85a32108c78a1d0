/*
 * Checks how the resource list manifest is parsed, written and found. The first tests work on the
 * data object alone; the later ones publish through a test CDN and connect the resource component
 * to it, or have a separate manager read the file from the app. A manifest that fails to load must
 * leave the one in force untouched.
 */
#include "kernel/core/GameEntry.h"
#include "platform/base/FormatError.h"
#include "resource/ResourceFixture.h"
#include "resource/manifest/ResListManifestManager.h"
#include "support/resource/TestCdn.h"

namespace Trunel {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Optional;
using ::testing::Pointee;
using Testing::TestCdn;

using ResListManifestTest = ResourceFixture;

TEST_F(ResListManifestTest, UnlistedAndRepeatedIdsAreDroppedQuietly)
{
    ResListManifestData manifest;
    // Path ui already has id 3, so 4 is dropped, and 09 is the same number as 9, so loser is
    // dropped. In a dependence line the first id is the asset's own package and the rest are what
    // it depends on.
    manifest.Parse("[Version]\nVersion=1\n[Packages]\n3=ui\n4=ui\n9=shared\n09=loser\n"
                   "[Dependence]\nalone=3\nmixed= 3 ,7, 9,9\nhomeless=4,9\nnone=3,7\nempty=\n");

    EXPECT_EQ(manifest.GetPackageID2Paths(), (std::map<int, std::string_view>{{3, "ui"}, {9, "shared"}}));
    EXPECT_EQ(manifest.GetAssetRelatePackagePath("alone"), "ui");
    EXPECT_EQ(manifest.GetAssetDependPackagePaths("alone"), nullptr);
    EXPECT_THAT(manifest.GetAssetDependPackagePaths("mixed"), Pointee(ElementsAre("shared", "shared")));
    EXPECT_EQ(manifest.GetAssetRelatePackagePath("homeless"), std::nullopt);
    // An empty list, not null as for "alone": ids were given after the first, but 7 is not listed.
    EXPECT_THAT(manifest.GetAssetDependPackagePaths("none"), Pointee(IsEmpty()));
    EXPECT_EQ(manifest.GetAssetRelatePackagePath("empty"), std::nullopt);
    // Repeats count: two from mixed and one from homeless. Being an asset's own package does not
    // count, so ui has 0.
    EXPECT_EQ(manifest.GetPackagePathBeDependCount("shared"), 3);
    EXPECT_EQ(manifest.GetPackagePathBeDependCount("ui"), 0);
    EXPECT_THAT(Console.Lines(), ElementsAre(HasSubstr("Parse ResList Manifest Asset Has no Relate Package: empty")));
}

TEST_F(ResListManifestTest, IsWrittenInOrderAndWithoutWhatHasNoId)
{
    ResListManifestData manifest;
    manifest.AddPackage(10, "ten");
    manifest.AddPackage("two");
    manifest.SetAssetRelatePackagePath("b", "two");
    manifest.SetAssetDependPackagePaths("b", std::vector<std::string>{"ten", "unknown", "two"});
    manifest.SetAssetRelatePackagePath("a", "ten");
    manifest.SetAssetRelatePackagePath("c", "unknown");
    manifest.SetAssetDependPackagePaths("d", std::vector<std::string>{"ten"});
    EXPECT_THROW(manifest.SetAssetRelatePackagePath("a", "two"), std::invalid_argument);

    // c is left out because its package has no id, and d because it has no package of its own. In
    // b the own package comes first, then its dependencies in the given order without the unknown
    // one. The refused second call leaves a at 10.
    EXPECT_EQ(manifest.ToString(), "[Version]\nVersion=1\n\n[Packages]\n2=two\n10=ten\n\n[Dependence]\na=10\nb=2,10,2");
}

TEST_F(ResListManifestTest, ABadManifestFailsKeepsTheEarlierOneAndIsNotServedAgain)
{
    const std::string head = "[Version]\nVersion=1\n[Packages]\n1=x\n";
    const std::pair<std::string, std::string> cases[] = {
        {"<html>Sign in to this network</html>", "not in a valid container"},
        {TestCdn::Wrap(head).substr(0, 20), "not in a valid container"},
        {TestCdn::Wrap("[Version]\nVersion=2"), "Parse ResList Manifest Error: Version Wrong!"},
        {TestCdn::Wrap(head + "one=y"), "Parse ResList Manifest Error"},
        {TestCdn::Wrap(head + "[Dependence]\na=1,"), "Parse ResList Manifest Error"},
        {TestCdn::Wrap(head + "[Dependence]\na=1\na=1"), "Parse ResList Manifest Error"},
    };
    TestCdn cdn;
    Resources.emplace(*this);
    std::string earlier = AssetAt("first.txt");
    cdn.AddArchive("first", {{earlier, "listed"}});
    cdn.Publish(*this);
    ASSERT_EQ(Resources->Connect(), std::nullopt);

    for (const auto& [file, error] : cases) {
        SCOPED_TRACE(file);
        // Each round lists a path one "x" longer. Loading the path of the round before then proves
        // that the last good manifest is still in force after the failure.
        const std::string added = earlier + "x";
        cdn.AddArchive("next", {{added, "listed"}});
        const std::string path = cdn.Publish(*this);
        const std::string good = cdn.Dir.Read(path);

        cdn.Dir.Write(path, file);
        EXPECT_THAT(Resources->Connect(), Optional(HasSubstr(error)));
        EXPECT_EQ(TextOf(Resources->Load(earlier)), "listed");

        // The good content goes back to the same path, so the connection succeeds only if the bad
        // file was not kept and served again.
        cdn.Dir.Write(path, good);
        EXPECT_EQ(Resources->Connect(), std::nullopt);
        earlier = added;
    }
}

TEST_F(ResListManifestTest, TheWebConfigurationSaysWhereItIs)
{
    TestCdn cdn;
    Resources.emplace(*this);
    cdn.Publish(*this);
    cdn.Dir.Write("update.ini", "[Config]\nStreamingAssetsDir=\nResListManifest=list");
    EXPECT_EQ(Resources->Connect(), "Load Web ResList Manifest Error: Web Update Config Patch Version is null!");

    cdn.Dir.Write("update.ini", "[Config]\nStreamingAssetsDir=\nResListManifest=list\nPatchVersion=7");
    EXPECT_NE(Resources->Connect(), std::nullopt);
    // The patch version becomes a folder before the manifest name: 7 and list give /7/list. The
    // file is not there yet, so the logged error shows where it was sought.
    EXPECT_TRUE(Console.Contains(cdn.Dir.Path().filename().string() + "/7/list Error"));
    cdn.Dir.Write("7/list", TestCdn::Wrap("[Version]\nVersion=1"));
    EXPECT_EQ(Resources->Connect(), std::nullopt);
}

TEST_F(ResListManifestTest, CanComeFromTheAppInstead)
{
    TestCdn cdn;
    Resources.emplace(*this);
    cdn.Publish(*this);
    ASSERT_EQ(Resources->Connect(), std::nullopt);
    ResListManifestManager manager;
    const auto load = [&] {
        std::optional<bool> outcome;
        manager.LoadResListManifestByDefault([&](bool isSuccess, auto&) { outcome = isSuccess; });
        // The optional tells "no answer yet" from "failed", and it is read only once StepUntil has
        // seen an answer.
        return StepUntil([&] { return outcome.has_value(); }) && *outcome;
    };

    // The manager stands apart from the connected component, so the web manifest does not help it
    // and the load fails until the app has its own file.
    EXPECT_FALSE(load());
    AppDir.Write("StreamingAssets/reslist.manifest",
                 TestCdn::Wrap("[Version]\nVersion=1\n[Packages]\n1=x\n[Dependence]\na=1"));
    EXPECT_TRUE(load());
    EXPECT_EQ(manager.GetAssetRelatePackagePath("a"), "x");
}

} // namespace
} // namespace Trunel
