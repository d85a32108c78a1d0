/*
 * Measures whether a culling pass costs more on a map with a hundred times as many rectangles, and
 * whether it allocates. CulledMap wires up a map context with data, camera, floor and culling
 * managers and scatters unit rectangles over it. Its Tour moves the camera in a circle and
 * refreshes the culling after each move. MeasureCulling sends the one shared camera round a small
 * and a large map and reports the ratio of the times.
 */
#include "Map2DBench.h"
#include "map2d/camera/Map2DCameraMoveComponent.h"
#include "map2d/floor/Map2DFloorManager.h"
#include "support/Bench.h"
#include "support/map2d/TestMap2D.h"

#include <random>

namespace Trunel::Bench {
namespace {

/// A square map with one rectangle for every four cells. Only its culling listens to the camera.
class CulledMap {
public:
    CulledMap(int side, Engine::Camera& camera) : m_Camera(camera), m_Center(static_cast<float>(side) / 2)
    {
        m_Context.DataManager = std::make_unique<Map2DDataManager>();
        m_Context.GetMap2DData() = Testing::MakeMap2DData(side, side);
        m_Context.CameraManager = std::make_unique<Map2DCameraManager>(m_Context, MapCallbacks());
        m_Context.FloorManager = std::make_unique<Map2DFloorManager>(m_Context, 1);
        // The callback counts reported changes through `this`, so the map has to stay at its
        // address while the manager lives.
        m_Context.CullingManager = std::make_unique<Map2DCullingManager>(m_Context, Map2DCullingSettings(),
                                                                         [this](auto&&...) { ++m_ChangeCount; });
        m_Context.CullingManager->InitCullingData();
        m_Context.CameraManager->BindCamera(&camera);

        std::mt19937 random(1);
        std::uniform_real_distribution<float> coordinate(0, static_cast<float>(side));
        // A side of 200 gives 10,000 rectangles and a side of 2,000 gives 1,000,000, at the same
        // density.
        for (int i = 0; i < side * side / 4; ++i) {
            const MapRect rect = MapRect::Around({coordinate(random), coordinate(random)}, {1, 1});
            m_Context.CullingManager->AddCullingData(rect, {}, nullptr, false);
        }
    }

    /// Once round the middle of the map, with a pass every third of a cell.
    void Tour()
    {
        constexpr int PassCount = 1200;
        for (int pass = 0; pass < PassCount; ++pass) {
            const float angle = 360.0F * static_cast<float>(pass) / PassCount * Math::DegreesToRadians;
            // The circle has a radius of 64 cells on either map, so both tours cover the same
            // distance. On the small map it runs from 36 to 164 and stays inside.
            m_Camera.GetTransform().SetPosition({m_Center + 64.0F * Vector2(std::cos(angle), std::sin(angle)), -10});
            m_Context.CullingManager->RefreshCameraCulling();
        }
        // The count is reset as it is read, so each tour has to bring changes of its own; a tour
        // without any would time passes that do nothing.
        if (std::exchange(m_ChangeCount, 0) == 0)
            throw std::logic_error("The tour saw nothing.");
    }

private:
    Map2DContext m_Context;
    Engine::Camera& m_Camera;
    Vector2 m_Center;
    int m_ChangeCount = 0;
};

} // namespace

void MeasureCulling()
{
    const Testing::TestMap2D engine;
    CulledMap small(200, engine.Camera());
    CulledMap large(2000, engine.Camera());
    ReportAtMost("Culling pass: 1,000,000 rectangles against 10,000 at the same density",
                 Ratio([&] { large.Tour(); }, [&] { small.Tour(); }), 1.5);
    ReportAtMost("Culling pass: allocations", Allocations([&] { large.Tour(); }), 0);
}

} // namespace Trunel::Bench
