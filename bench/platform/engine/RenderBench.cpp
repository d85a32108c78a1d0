/*
 * Checks that many sprites from one texture end up in a single draw call. Run lays out a grid of
 * 10,000 sprites before an orthographic camera, records one frame and counts the batches in its
 * scene list.
 */
#include "platform/engine/render/Camera.h"
#include "platform/engine/render/Graphics.h"
#include "platform/engine/render/SpriteRenderer.h"
#include "support/Bench.h"
#include "support/TestHost.h"

namespace Trunel::Bench {

void Run()
{
    using namespace Engine;
    Testing::TestHost engine;
    auto& camera = engine.Add<Camera>();
    camera.SetOrthographic(true);
    camera.SetClearing(false);
    camera.GetTransform().SetPosition({5, 5, -10});

    // Different regions of one atlas, each with its own place, turn and colour.
    const auto atlas = std::make_shared<Texture2D>(1000, 1000);
    for (int row = 0; row < 100; ++row) {
        for (int column = 0; column < 100; ++column) {
            const Vector2 cell(column, row);
            auto& quad = engine.Add<SpriteRenderer>();
            // Regions of 10 x 10 at ten times the cell cover the 1000 x 1000 atlas exactly,
            // without overlap.
            quad.SetSprite(std::make_shared<Sprite>(atlas, Rect{cell.x * 10, cell.y * 10, 10, 10}, Vector2(0.5F)));
            quad.SetColor({cell.x / 100, cell.y / 100, 1, 1});
            // The grid spans 0 to 9.9 on both axes, around the camera at (5, 5).
            quad.GetTransform().SetPosition({cell / 10.0F, 0});
            quad.GetTransform().SetEulerAngles({0, 0, cell.x});
        }
    }

    FrameLists frame;
    Graphics::Record(frame);
    ReportAtMost("Draw calls for 10,000 quads in a row that share a texture",
                 static_cast<double>(frame.Scene.GetBatches().size()), 1);
}

} // namespace Trunel::Bench
