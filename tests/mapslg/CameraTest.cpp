/*
 * Checks how the camera manager limits, places and reports a camera over a small map. The fixture
 * fills the map data, creates an orthographic camera and writes each notification into a list; a
 * test then binds the camera and asks for sizes and positions. The manager first brings a request
 * within the map, and then compares the result with the values last reported to decide whether
 * anybody hears of it. Without a bound camera it has no view and moves nothing.
 */
#include "mapslg/MapSlgCameraManager.h"
#include "support/Near.h"
#include "support/TestEngine.h"

#include <gmock/gmock.h>

namespace Trunel::Testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

/// A map of 1024 by 1024 pixels at 100 pixels a unit, with cells of 0.32 units and its floor's corner on the origin,
/// seen through a camera whose screen has the given size.
class MapSlgCamera : public TestEngine {
public:
    // The TestEngine base takes the screen size before the members are built, so the camera is
    // created with that screen in place. The handlers capture this, so the object has to stay
    // where it was made.
    explicit MapSlgCamera(Vector2Int screenSize, std::initializer_list<float> lodSizes = {1, 2})
        : TestEngine({.ScreenSize = screenSize})
    {
        Data.SetMapSize(1024, 1024, 32);
        Data.SetPixelsPerUnit(100);
        Data.SetCenterPos(Vector2(5.12F));
        Data.SetFloorRect({Vector2(0), Vector2(10.24F)});
        // Two by two slices of 5.12 units cover the 10.24 units of the map at each level.
        for (const float size : lodSizes)
            Data.AddLod(size, {2, 2}, 5.12F, 1);
        Camera.SetOrthographic(true);
        Camera.GetTransform().SetPosition({0, 0, -10});
        Manager.AddCameraMoveCallback([this] { Heard.push_back("moved"); });
        Manager.OrthSizeChanged.Add([this](int lod) { Heard.push_back("zoomed to " + std::to_string(lod)); });
    }

    Vector3 CameraPos() const { return Camera.GetTransform().GetPosition(); }

    // Declared before the manager, which is built from it; members are initialised in this order.
    MapSlgData Data;
    MapSlgCameraManager Manager{Data};
    Engine::Camera& Camera = Engine::SceneObject::Create("Camera").AddComponent<Engine::Camera>();
    std::vector<std::string> Heard;
};

TEST(MapSlgCameraSize, StaysBetweenZeroAndWhatTheMapCanShowOnEachScreen)
{
    // The view may not be larger than the map on either axis. At 16:9 the width is the limit:
    // 10.24 / 2 / (16 / 9) = 2.88. On the upright screen it is the height: 10.24 / 2 = 5.12.
    const std::pair<Vector2Int, float> screens[] = {{{160, 90}, 2.88F}, {{80, 160}, 5.12F}};
    for (const auto& [screen, maxSize] : screens) {
        MapSlgCamera camera(screen);
        ASSERT_EQ(camera.Manager.BindCamera(&camera.Camera, 0, {5, 5}), std::nullopt);
        for (const auto& [asked, given] : {std::pair(1.5F, 1.5F), std::pair(100.0F, maxSize), std::pair(-1.0F, 0.0F)}) {
            camera.Manager.SetCameraOrthSizeAndPos(asked, camera.Manager.GetCameraPos());
            EXPECT_NEAR(camera.Camera.GetOrthographicSize(), given, 1e-5F) << asked << " on " << screen.x;
            EXPECT_EQ(camera.Manager.GetCameraOrthSize(), camera.Camera.GetOrthographicSize());
        }
        // At the largest size the view is the map's, on its shorter side.
        camera.Manager.SetCameraOrthSizeAndPos(100, {0, 0});
        const MapRect view = camera.Manager.GetCameraViewRectFast();
        const MapRect map{Vector2(0), Vector2(10.24F)};
        // The map is widened by a small tolerance, since at the largest size the view's edges fall
        // on the map's own and rounding may put them just outside.
        EXPECT_TRUE(map.Expand(Vector2(1e-4F)).Contains(view.LeftBottom)) << screen.x;
        EXPECT_TRUE(map.Expand(Vector2(1e-4F)).Contains(view.RightTop)) << screen.x;
        EXPECT_NEAR(std::max(view.GetSize().x, view.GetSize().y), 10.24F, 1e-4F) << screen.x;
    }
}

TEST(MapSlgCameraNotifications, ComeAfterACellOfMovementOrAZoomOfACellOverTheAspect)
{
    MapSlgCamera camera({160, 90});
    EXPECT_EQ(camera.Manager.GetCameraViewRectFast(), MapRect());
    ASSERT_EQ(camera.Manager.BindCamera(&camera.Camera, 0, {5, 5}), std::nullopt);
    // Binding moves the camera in x and y, keeps its depth and gives it the size of the level
    // asked for, which is 1 for level 0.
    EXPECT_EQ(camera.CameraPos(), Vector3(5, 5, -10));
    EXPECT_EQ(camera.Camera.GetOrthographicSize(), 1);
    const auto move = [&](float dx, float dy) {
        const Vector2 pos = camera.Manager.GetCameraPos();
        camera.Manager.SetCameraOrthSizeAndPos(camera.Manager.GetCameraOrthSize(), pos + Vector2(dx, dy));
    };
    const auto zoom = [&](float size) { camera.Manager.SetCameraOrthSizeAndPos(size, camera.Manager.GetCameraPos()); };

    // Movement is measured on each axis by itself and adds up from the last report. The diagonal
    // of 0.3 by 0.3 is longer than a cell but stays silent, as does the binding; 0.05 more makes
    // 0.35 across, which is over 0.32.
    move(0.3F, 0.3F);
    EXPECT_THAT(camera.Heard, IsEmpty());
    move(0.05F, 0);
    EXPECT_THAT(std::exchange(camera.Heard, {}), ElementsAre("moved"));

    // 0.32 over 16:9 is 0.18.
    zoom(1.17F);
    EXPECT_THAT(camera.Heard, IsEmpty());
    zoom(1.19F);
    EXPECT_THAT(std::exchange(camera.Heard, {}), ElementsAre("zoomed to 0"));
    // A size of 2.1 reaches the second level, which begins at 2, so the report carries 1.
    zoom(2.1F);
    EXPECT_THAT(std::exchange(camera.Heard, {}), ElementsAre("zoomed to 1"));

    // A show sizes the camera silently, and the next zoom is measured from the last one heard.
    camera.Manager.ShowLodWithCameraPos(0, {5, 5});
    EXPECT_EQ(camera.Camera.GetOrthographicSize(), 1);
    // Measured from 2.1, the size last heard, a size of 2 is only 0.1 away and 1.8 is 0.3 away.
    // Measured from the silent 1, the first of them would have been heard.
    zoom(2);
    EXPECT_THAT(camera.Heard, IsEmpty());
    zoom(1.8F);
    EXPECT_THAT(std::exchange(camera.Heard, {}), ElementsAre("zoomed to 0"));
}

TEST(MapSlgCameraPosition, IsHeldInsideTheMapAndAPositionThatChangesNothingIsNotHeard)
{
    MapSlgCamera camera({160, 90});
    ASSERT_EQ(camera.Manager.BindCamera(&camera.Camera, 0, {0, 0}), std::nullopt);
    // At size 1 the view reaches 16 / 9 units to each side and 1 unit up and down, so this is the
    // lowest centre that keeps it inside the map.
    const Vector3 corner(16.0F / 9, 1, -10);
    EXPECT_TRUE(Near(camera.CameraPos(), corner));
    // All three positions are brought to the same corner, where the camera already is, so there is
    // no movement to report.
    for (const Vector2& pos : {Vector2(-5, -5), Vector2(corner), Vector2(1, -3)})
        camera.Manager.SetCameraOrthSizeAndPos(1, pos);
    EXPECT_TRUE(Near(camera.CameraPos(), corner));
    EXPECT_THAT(camera.Heard, IsEmpty());

    // The opposite limit is 10.24 less half the view: 16 / 9 across and 1 up.
    camera.Manager.SetCameraOrthSizeAndPos(1, {50, 50});
    EXPECT_TRUE(Near(camera.CameraPos(), Vector3(10.24F - 16.0F / 9, 9.24F, -10)));
    EXPECT_THAT(camera.Heard, ElementsAre("moved"));

    // After the release the manager's calls no longer reach the camera, which keeps its last
    // position, and the view is the empty rectangle again.
    camera.Manager.ResetBindCamera();
    camera.Manager.SetCameraOrthSizeAndPos(1, {5, 5});
    EXPECT_TRUE(Near(camera.CameraPos(), Vector3(10.24F - 16.0F / 9, 9.24F, -10)));
    EXPECT_EQ(camera.Manager.GetCameraViewRectFast(), MapRect());
}

TEST(MapSlgCameraLevel, IsTheLastWhoseSizeIsNotAboveTheCamerasAndLevelZeroBelowAll)
{
    {
        const MapSlgCamera camera({160, 90}, {5, 10, 20});
        // The level is worked out from the data alone, so no camera is bound here. Each size is
        // also tried at its exact value: 9.99 is still level 0, and 10 is level 1.
        const std::pair<float, int> sizes[] = {{0, 0}, {3, 0}, {5, 0}, {9.99F, 0}, {10, 1}, {15, 1}, {20, 2}, {40, 2}};
        for (const auto& [size, lod] : sizes)
            EXPECT_EQ(camera.Manager.CalcLodByCameraOrthSize(size), lod) << size;
    }
    // With no levels at all there is not even a level zero to fall back on, and the answer is -1.
    const MapSlgCamera none({160, 90}, {});
    EXPECT_EQ(none.Manager.CalcLodByCameraOrthSize(5), -1);
}

TEST(MapSlgCameraBind, FailsWithoutACamera)
{
    MapSlgCamera camera({160, 90});
    // The error is both returned and logged, there with the prefix.
    EXPECT_EQ(camera.Manager.BindCamera(nullptr, 0, {5, 5}), "MapSlg Bind Camera Error: Can't Find MainCamera!");
    EXPECT_TRUE(camera.Console.Contains("[Trunel] MapSlg Bind Camera Error: Can't Find MainCamera!"));
    EXPECT_EQ(camera.Manager.GetCamera(), nullptr);
}

} // namespace
} // namespace Trunel::Testing
