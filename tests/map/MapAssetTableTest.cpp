/*
 * Drives a table that loads numbered assets for ranges of tiles, and checks who is answered, when,
 * and what is still held at the end. A request starts loads or joins those under way, and its
 * answer comes once nothing in its range is pending, whether the asset arrived, failed or was
 * unloaded. Settling the resources lets the outstanding loads finish, so the order of requests,
 * unloads and settling decides each result.
 */
#include "map/asset/MapAssetTable.h"

#include "support/resource/TestResources.h"

#include <gmock/gmock.h>

namespace Trunel::Testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::SizeIs;
using ::testing::UnorderedElementsAre;

/// Over the assets "0.txt" to "3.txt", of which the last is missing.
class MapAssets : public ::testing::Test, public TestEngine {
protected:
    MapAssets()
    {
        for (int idx = 0; idx < 3; ++idx)
            Resources.Write(NameOf(idx), "content");
    }

    static std::string NameOf(int idx) { return "Assets/Resources/" + std::to_string(idx) + ".txt"; }
    static TileRange Range(int first, int last) { return {{first, 0}, {last, 0}, {4, 1}}; }
    MapAssetsCompleteCallback Answer()
    {
        return [this](float, const UserData& userData) { Answers.push_back(userData.AsString()); };
    }

    // Declared before the table so that it outlives it: members are destroyed in reverse order.
    TestResources Resources{*this};
    std::vector<int> Loaded;
    std::vector<int> Failed;
    std::vector<std::string> Answers;
    std::optional<MapAssetTable> Table{MapAssetTable::Source{
        .Type = &Engine::TypeOf<Engine::Asset>(),
        .GetAssetName = NameOf,
        .OnFailure = [this](int idx, auto&) { Failed.push_back(idx); },
        .OnLoaded = [this](int idx, auto&) { Loaded.push_back(idx); },
    }};
};

TEST_F(MapAssets, RangesShareLoadsAndEachCallerWaitsForItsOwn)
{
    Table->LoadRange(Range(1, 3), Answer(), "first");
    Table->LoadRange(Range(1, 3), Answer(), "second");
    Table->LoadRange(Range(0, 0), Answer(), "other");
    Table->LoadRange({}, Answer(), "empty");
    // Unloading an asset that is still on its way ends the wait of the range that asked for it, so
    // "other" is answered here.
    Table->Unload(0);
    EXPECT_THAT(Answers, ElementsAre("empty", "other"));

    Resources.Settle();
    Table->LoadRange(Range(2, 3), Answer(), "at once");
    EXPECT_THAT(Answers, ElementsAre("empty", "other", "first", "second", "at once"));
    EXPECT_THAT(Loaded, UnorderedElementsAre(1, 2, 3));
    EXPECT_THAT(Failed, ElementsAre(3));
    EXPECT_EQ(Resources.Held(), (TestResources::Counts{{NameOf(1), 1}, {NameOf(2), 1}}));
}

TEST_F(MapAssets, AnAssetGivenBackAndAskedForAgainWhileLoadingArrivesOnce)
{
    Table->Load(0);
    Table->Unload(0);
    Table->Load(0);
    Resources.Settle();
    EXPECT_THAT(Loaded, ElementsAre(0));
    EXPECT_EQ(Resources.Held(), (TestResources::Counts{{NameOf(0), 1}}));
}

TEST_F(MapAssets, ACallerWhoDestroysTheTableIsTheLastToHearFromIt)
{
    // The first answer destroys the table while the second range is still waiting, and the table's
    // destruction gives back both loaded assets.
    Table->LoadRange(Range(0, 1), [&](auto&&...) { Table.reset(); });
    Table->LoadRange(Range(0, 1), Answer(), "too late");
    Resources.Settle();
    EXPECT_THAT(Loaded, SizeIs(2));
    EXPECT_THAT(Answers, IsEmpty());
    EXPECT_THAT(Resources.Held(), IsEmpty());
}

} // namespace
} // namespace Trunel::Testing
