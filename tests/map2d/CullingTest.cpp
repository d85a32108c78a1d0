/*
 * Checks that rectangles registered on the map are reported as shown, hidden or unloaded as the
 * camera moves. Moving the camera and notifying the camera manager runs a pass at once, while a
 * newly added rectangle waits for the next step or refresh. The callbacks of the plain tests write
 * readable lines; the tour keeps its own record of states and compares it with a direct distance
 * test after each stop.
 */
#include "support/map2d/TestMap2D.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <random>

namespace Trunel::Testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using enum Map2DCullingState;

/// With the margin of one slice, what lies within 16 by 12 units of the camera is in view.
class Culling : public ::testing::Test, public TestMap2D {
protected:
    Culling() : TestMap2D(ValueMap{{"CullingAreaSliceNum", 2}, {"CullingUnloadSec", 3}})
    {
        WriteMap(MakeMap2DData(72, 56));
        EXPECT_EQ(Load({8, 4}), std::nullopt);
    }

    void LookAt(Vector2 pos) const
    {
        Camera().GetTransform().SetPosition({pos, -10});
        Map.GetContext().CameraManager->NotifyCameraMoveCallback();
    }

    int AddPoint(const char* name, float x, float y)
    {
        return Map.AddCullingData(x, y, x, y, name, [this](int, Map2DCullingState state, const UserData& data, bool) {
            m_Changes.push_back(std::array{"unload ", "show ", "hide "}[static_cast<int>(state)] + data.AsString());
        });
    }
    std::vector<std::string> TakeChanges() { return std::exchange(m_Changes, {}); }

private:
    std::vector<std::string> m_Changes;
};

TEST_F(Culling, HidesInTheOrderOfShowingBeforeItShowsInTheOrderOfTheAreas)
{
    // From here the view runs from 4 to 36 across and from 8 to 32 up, so "top", "right" and
    // "left" lie on its edges and 36.01 is just past.
    LookAt({20, 20});
    AddPoint("top", 10, 32);
    AddPoint("right", 36, 10);
    AddPoint("left", 4, 10);
    AddPoint("far", 60, 50);
    AddPoint("just outside", 36.01F, 10);
    EXPECT_THAT(TakeChanges(), IsEmpty());
    Step();
    EXPECT_THAT(TakeChanges(), ElementsAre("show left", "show right", "show top"));
    LookAt({60, 50});
    EXPECT_THAT(TakeChanges(), ElementsAre("hide left", "hide right", "hide top", "show far"));
}

TEST_F(Culling, UnloadsByWhenARectangleWasShownNotByWhenItWasHidden)
{
    AddPoint("long", 1, 1);
    Step(20, 0.25F);
    AddPoint("brief", 2, 2);
    Step(1, 0.25F);
    LookAt({60, 50});
    TakeChanges();
    Step(3, 0.25F);
    EXPECT_THAT(TakeChanges(), ElementsAre("unload long"));
    // By the end of this "brief" was shown fourteen steps ago, 3.5 seconds, and is still kept:
    // passing the limit of 3 seconds does not unload it at that very moment.
    Step(11, 0.25F);
    EXPECT_THAT(TakeChanges(), IsEmpty());
    Step(1, 0.25F);
    EXPECT_THAT(TakeChanges(), ElementsAre("unload brief"));
}

TEST_F(Culling, AResetInsideACallbackEndsThePassAndIdsStartAgainWithTheNextMap)
{
    EXPECT_EQ(Map.AddCullingData(0, 0, 1, 1, {}, [&](auto&&...) { Map.ResetMap2D(); }), 1);
    AddPoint("never", 2, 2);
    Step();
    EXPECT_EQ(AddPoint("without a map", 2, 2), 0);
    ASSERT_EQ(Load({8, 4}), std::nullopt);
    EXPECT_EQ(AddPoint("again", 2, 2), 1);
    Map.RefreshCameraCulling();
    EXPECT_THAT(TakeChanges(), ElementsAre("show again"));
}

/// Keeps its own book of rectangles and their states, and meddles with them from inside the callbacks.
class CullingTour : public Culling {
protected:
    struct Entry {
        MapRect Rect;
        Map2DCullingState State = Unload;
    };

    float Between(int low, int high) { return static_cast<float>(low + static_cast<int>(Random() % (high - low))); }
    // Whole numbers, so that edges often touch, and partly off the floor.
    Vector2 AnyPos() { return {Between(-20, 92), Between(-20, 76)}; }
    MapRect AnyRect() { return MapRect::Around(AnyPos(), {Between(0, 12), Between(0, 4)}); }

    void AddAny()
    {
        const MapRect rect = AnyRect();
        const auto onChange = [this](int id, Map2DCullingState state, auto&&...) { OnChange(id, state); };
        // The id is known to the book only after the call returns, so a callback made during the
        // call would fail the check in OnChange.
        Book[Map.GetContext().CullingManager->AddCullingData(rect, {}, onChange, false)] = {rect};
    }

    void OnChange(int id, Map2DCullingState state)
    {
        ASSERT_TRUE(Book.contains(id)) << "A removed rectangle was told";
        const Map2DCullingState before = std::exchange(Book[id].State, state);
        // Showing may follow either other state, hiding only showing, and unloading only hiding.
        EXPECT_TRUE(state == Show ? before != Show : before == (state == Hide ? Show : Hide));
        ++ChangeCounts[state];
        if (IsMeddling)
            Meddle(Random() % 3 == 0 ? id : std::next(Book.begin(), Random() % Book.size())->first);
    }

    void Meddle(int id)
    {
        switch (Random() % 12) {
        case 0:
            Map.RemoveCullingData(id);
            Book.erase(id);
            // Adding one for each removed keeps the book at 200 entries, so the modulo by its size
            // in OnChange never meets an empty book.
            AddAny();
            break;
        case 1: Map.GetContext().CullingManager->RefreshCullingData(id, Book[id].Rect = AnyRect()); break;
        case 2: Map.RefreshCameraCulling(); break;
        case 3: LookAt(Vector2(Camera().GetTransform().GetPosition()) + 1.0F); break;
        default: break;
        }
    }

    std::mt19937 Random{11};
    std::map<int, Entry> Book;
    std::map<Map2DCullingState, int> ChangeCounts;
    bool IsMeddling = false;
};

TEST_F(CullingTour, AgreesWithTestingEveryRectangleAlsoWhenCallbacksMeddle)
{
    for (int i = 0; i < 200; ++i)
        AddAny();
    for (int stop = 0; stop < 300; ++stop) {
        IsMeddling = stop % 2 == 1;
        LookAt(AnyPos());
        Step(1, 0.25F);
        IsMeddling = false;
        // Runs a pass without meddling, because the last change made from a callback may not have
        // been applied to every rectangle yet.
        Map.RefreshCameraCulling();

        const Vector2 eye = Camera().GetTransform().GetPosition();
        for (const auto& [id, entry] : Book) {
            // Clamping gives the point of the rectangle nearest to the camera: for an eye at x =
            // 20 and a rectangle from 36 to 40, the gap is 16 and it still counts as in view.
            const Vector2 gap = glm::abs(glm::clamp(eye, entry.Rect.LeftBottom, entry.Rect.RightTop) - eye);
            ASSERT_EQ(entry.State == Show, gap.x <= 16 && gap.y <= 12) << "stop " << stop << ", rectangle " << id;
        }
    }
    for (const Map2DCullingState state : {Show, Hide, Unload})
        EXPECT_GT(ChangeCounts[state], 500);
}

} // namespace
} // namespace Trunel::Testing
