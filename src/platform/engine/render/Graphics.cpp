/*
 * Records the screen as two draw lists, first the scene and then the overlay. The scene's list may
 * be smaller than the screen, while the overlay's has its full size. Pipeline settings, overlay
 * handlers and hosted objects are shared through one Host service. A capture records afresh, so it
 * also raises the overlay event and renders the cameras that have target textures.
 */
#include "platform/engine/render/Graphics.h"

#include "platform/engine/app/Screen.h"
#include "platform/engine/canvas/Canvas.h"
#include "platform/engine/core/Console.h"
#include "platform/engine/render/Camera.h"
#include "platform/engine/render/Painter.h"
#include "platform/engine/render/Roster.h"
#include "platform/engine/render/backend/Rasterizer.h"
#include "platform/engine/scene/SceneObject.h"

#include <algorithm>
#include <set>

namespace Trunel::Engine {
namespace {

struct GraphicsState {
    std::shared_ptr<PipelineSettings> Pipeline = std::make_shared<PipelineSettings>();
    Event<Painter&> Overlay;
    std::set<InstanceId> Hosted;
};

// The render scale can shrink the scene but not enlarge it: a screen of 1000 x 600 gives 500 x 300
// at 0.5, and stays as it is at 2.
Vector2Int GetSceneSize()
{
    const auto& pipeline = Graphics::GetPipeline();
    const float scale = pipeline && pipeline->GetRenderScale() < 1 ? pipeline->GetRenderScale() : 1;
    const Vector2 size = Vector2(Screen::GetSize()) * scale;
    return {std::max(Math::RoundToInt(size.x), 1), std::max(Math::RoundToInt(size.y), 1)};
}

void RecordScene(DrawList& list)
{
    std::vector<Camera*> cameras = Roster<Camera>::GetRunning();
    // NaN counts as 0, because it has no place in the ordering that a sort relies on. Equal depths
    // keep the roster's order.
    std::ranges::stable_sort(
        cameras, {}, [](const Camera* camera) { return std::isnan(camera->GetDepth()) ? 0 : camera->GetDepth(); });
    list.Reset(GetSceneSize());
    Painter painter(list, Matrix4(1));
    for (Camera* camera : cameras) {
        if (!camera->IsActiveAndEnabled())
            continue;
        if (camera->GetTargetTexture())
            camera->Render();
        else
            camera->Draw(painter);
    }
}

void RecordOverlay(DrawList& list)
{
    const Vector2 size = Screen::GetSize();
    list.Reset(Screen::GetSize());
    // The negative height makes y run down, from 0 at the top to size.y at the bottom edge.
    Painter painter(list, Painter::Flat({0, size.y, size.x, -size.y}));
    Graphics::OnOverlay().ForEachHandler([&](const auto& draw) { Guarded([&] { draw(painter); }); });
    Canvas::DrawAll(painter);
}

} // namespace

const std::shared_ptr<PipelineSettings>& Graphics::GetPipeline()
{
    return Host::Service<GraphicsState>().Pipeline;
}

void Graphics::SetPipeline(std::shared_ptr<PipelineSettings> pipeline)
{
    Host::Service<GraphicsState>().Pipeline = std::move(pipeline);
}

Event<Painter&>& Graphics::OnOverlay()
{
    return Host::Service<GraphicsState>().Overlay;
}

void Graphics::SetHosted(const SceneObject& object, bool isHosted)
{
    std::set<InstanceId>& hosted = Host::Service<GraphicsState>().Hosted;
    // Also drops the ids of objects that can no longer be found, so that they do not pile up.
    std::erase_if(hosted, [&](InstanceId id) { return id == object.GetInstanceID() || !Object::Find(id); });
    if (isHosted)
        hosted.insert(object.GetInstanceID());
}

bool Graphics::IsHosted(const SceneObject& object)
{
    const std::set<InstanceId>& hosted = Host::Service<GraphicsState>().Hosted;
    // Only the marked object is in the set, so those below it are recognised by walking up their
    // parents.
    for (const Transform* level = &object.GetTransform(); level && !hosted.empty(); level = level->GetParent()) {
        if (hosted.contains(level->GetSceneObject().GetInstanceID()))
            return true;
    }
    return false;
}

void Graphics::Record(FrameLists& frame)
{
    RecordScene(frame.Scene);
    RecordOverlay(frame.Overlay);
}

Image Graphics::CaptureScreen()
{
    FrameLists frame;
    Record(frame);
    return Rasterize(frame);
}

} // namespace Trunel::Engine
