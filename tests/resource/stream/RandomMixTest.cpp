/*
 * Drives the resource component with seeded random actions and checks its reference counts against
 * a plain model. The constructor builds eight archives that may depend on earlier ones. Act then
 * picks one action at a time, and is called from the frame loop, from load callbacks and from
 * recycle events, so actions nest inside each other. Holding records one entry for each successful
 * load not yet unloaded, and AnswerCounts has one slot for each request. After each round the work
 * settles and the counts are compared; at the end everything is unloaded and the counts must be
 * gone.
 */
#include "kernel/pool/ReferencePool.h"
#include "resource/stream/ArchiveFixture.h"

#include <random>

namespace Trunel {
namespace {

using ::testing::Each;
using ::testing::IsEmpty;

/// Does everything at once, from the frame loop and from inside callbacks, as a well-behaved game: it unloads only
/// what it holds. The seed fixes the choices; when the network and the disk answer is up to them.
class RandomMixTest : public ArchiveFixture, public ::testing::WithParamInterface<unsigned> {
protected:
    RandomMixTest()
    {
        // Archive i holds 1 + i % 3 assets, so archives 2 and 5 have three, the third being a
        // scene. Dependencies are drawn from the archives already added, which rules out cycles,
        // and the same one may be drawn twice.
        for (int i = 0; i < 8; ++i) {
            std::vector<std::string> names, depends;
            for (int n = 0; n <= i % 3; ++n)
                names.push_back(fmt::format("asset{}-{}{}", i, n, n == 2 ? ".scene" : ""));
            for (std::size_t n = i < 2 ? 0 : Pick(3); n > 0; --n)
                depends.push_back(Archives[Pick(Archives.size())]);
            Archives.push_back(AddArchive("archive", names, depends));
            std::ranges::transform(names, std::back_inserter(Paths), AssetAt);
        }
        Paths.insert(Paths.end(), {AssetAt("ghost"), AssetAt("builtin.txt"), AssetAt("missing.txt")});
        // The manifest places this asset in the second archive, though it is not among the names
        // packed there.
        Cdn.Manifest.SetAssetRelatePackagePath(AssetAt("ghost"), Archives[1]);
        Start();
        Resources->Write(AssetAt("builtin.txt"), "builtin.txt");
    }

    // Gives 0 to count - 1; count must not be zero.
    std::size_t Pick(std::size_t count) { return Random() % count; }

    void Act()
    {
        if (IsWindingDown)
            return;
        // Out of 100: 35 load, 45 unload, 5 change a priority, 7 collect, 2 clear the pools, 2 set
        // the loader count and 4 sabotage. Unloading outweighs loading, which keeps Holding from
        // growing without end.
        const std::size_t dice = Pick(100);
        if (dice < 35)
            Load();
        else if (dice < 80)
            Unload();
        else if (dice < 85)
            Component().UpdateLoadAssetPriority(Paths[Pick(Paths.size())], static_cast<int>(Pick(9)));
        else if (dice < 92)
            Component().GC();
        else if (dice < 94)
            ReferencePool::ClearAll();
        else if (dice < 96)
            Component().SetAssetLoaderCount(1 + static_cast<int>(Pick(4)));
        else
            Sabotage(Archives[Pick(Archives.size())]);
    }

    void Load()
    {
        const auto onSuccess = [this](const std::string& path, const auto& asset, float, const UserData& caller) {
            ++AnswerCounts.at(caller.AsInt());
            ++SuccessCount;
            if (!path.ends_with(".scene")) {
                EXPECT_EQ(AssetAt(TextOf(asset)), path);
            }
            // The hold is recorded before Act runs, so the nested action may already unload this
            // very path.
            Holding.push_back(path);
            Act();
        };
        const auto onFailure = [this](const std::string& path, auto&, const UserData& caller) {
            ++AnswerCounts.at(caller.AsInt());
            // Some callers do, and nobody can be holding this path.
            if (path == AssetAt("ghost") && !Component().GetAllAssetRefCnts().contains(path))
                Component().UnloadAsset(path);
            Act();
        };
        const Engine::Type* type = Pick(10) == 0 ? &Engine::TypeOf<Engine::SceneObject>() : nullptr;
        // The slot exists before the request is made, so an answer given during the call finds it.
        // Callers are known by index because nested loads can make the vector reallocate.
        AnswerCounts.push_back(0);
        Component().LoadAsset(Paths[Pick(Paths.size())], static_cast<int>(Pick(5)), type, {onSuccess, onFailure},
                              AnswerCounts.size() - 1);
    }

    void Unload()
    {
        if (Holding.empty())
            return;
        // Moving the chosen entry to the back lets it be popped without shifting the rest; the
        // order of Holding means nothing.
        std::swap(Holding[Pick(Holding.size())], Holding.back());
        Component().UnloadAsset(Holding.back());
        Holding.pop_back();
    }

    void Sabotage(const std::string& archive)
    {
        const Testing::HttpAnswer answers[] = {{.Status = 503}, {"<html>"}, {Cdn.Dir.Read(Cdn.Locate(archive))}};
        // Of the six picks, 0 gives the 503, 1 the HTML page and 2 to 5 the good bytes, so a
        // spoiled archive usually becomes loadable again later.
        Server.Answer(UrlPath(archive), answers[std::min<std::size_t>(Pick(6), 2)]);
        std::error_code ignored;
        // With the cached copy gone it cannot stand in for the server's answer. There may be no
        // such file, so the error is ignored.
        std::filesystem::remove(DataDir / "Download/StreamingAssets" / archive, ignored);
    }

    /// What the counts have to be while nothing is loading, apart from those of archives that have been let go early.
    void ExpectCountsOfHoldings()
    {
        Counts expected;
        // Each hold counts once for the asset, once for its archive and once for each dependency.
        // Holding asset1-0 twice gives 2 for the asset and 2 for the second archive, which has no
        // dependencies. A path without an archive in the manifest counts for itself alone.
        for (const std::string& path : Holding) {
            ++expected[path];
            if (const auto relate = Cdn.Manifest.GetAssetRelatePackagePath(path)) {
                ++expected[std::string(*relate)];
                for (const std::string_view depend : *Cdn.Manifest.GetAssetDependPackagePaths(path))
                    ++expected[std::string(depend)];
            }
        }
        Counts held = Resources->Held();
        // Archives 0, 3 and 6 are the ones with a single asset. Those that no other archive
        // depends on are taken out of both sides, so their counts are not compared.
        for (std::size_t single = 0; single < Archives.size(); single += 3) {
            if (Cdn.Manifest.GetPackagePathBeDependCount(Archives[single]) == 0) {
                held.erase(Archives[single]);
                expected.erase(Archives[single]);
            }
        }
        EXPECT_EQ(held, expected);
    }

    std::mt19937 Random{GetParam()};
    std::vector<std::string> Archives;
    std::vector<std::string> Paths;
    std::vector<std::string> Holding;
    std::vector<int> AnswerCounts;
    int SuccessCount = 0;
    bool IsWindingDown = false;
};

INSTANTIATE_TEST_SUITE_P(, RandomMixTest, ::testing::Values(1, 2, 3));

TEST_P(RandomMixTest, EveryCallerIsAnsweredOnceAndEveryCountEndsAtZero)
{
    Component().RecycleAsset.Add([this](auto&, auto&) { Act(); });
    Component().RecycleAssetArchive.Add([this](auto&, auto&) { Act(); });
    for (int round = 0; round < 16; ++round) {
        for (int action = 0; action < 40; ++action) {
            Act();
            Step(static_cast<int>(Pick(2)));
        }
        Resources->Settle();
        ExpectCountsOfHoldings();
    }

    // Set before the unloading starts, so that an Act called from a recycle event returns at once
    // and adds no new loads.
    IsWindingDown = true;
    while (!Holding.empty())
        Unload();
    EXPECT_THAT(AnswerCounts, Each(1));
    // Guards against a run in which nearly every load failed, where the other checks would pass
    // without proving much.
    EXPECT_GT(SuccessCount, 20);
    EXPECT_THAT(Resources->Held(), IsEmpty());
    Recycle();
    EXPECT_THAT(Component().GetAllAssetRefCnts(), IsEmpty());
    EXPECT_THAT(ArchiveCounts(), IsEmpty());
    EXPECT_FALSE(Console.Contains("Reference Count <= 0!"));
}

} // namespace
} // namespace Trunel
