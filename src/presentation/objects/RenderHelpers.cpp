/*
 * Changes the sorting, visibility and colour of renderers, and draws cameras into textures. Forms
 * that take a name or an instance id look the object up first, and a failed lookup ends the call
 * without a word. The recursive forms share GetAllRenderers. Both captures go through RenderOnce,
 * which lends the camera a target for a single render.
 */
#include "presentation/objects/RenderHelpers.h"

#include "platform/base/ScopeExit.h"
#include "platform/engine/app/Screen.h"
#include "platform/engine/render/PixelPerfectCamera.h"

namespace Trunel {

using Engine::Camera;
using Engine::InstanceId;
using Engine::Renderer;
using Engine::RenderTexture;
using Engine::Texture2D;

namespace {

// A null object gives an empty list, so a failed lookup can be passed straight in and the caller's
// loop does nothing.
std::vector<Renderer*> GetAllRenderers(const Engine::SceneObject* object)
{
    return object ? object->GetComponentsInChildren<Renderer>(true) : std::vector<Renderer*>();
}

void RenderOnce(Camera& camera, std::shared_ptr<RenderTexture> target)
{
    camera.SetTargetTexture(std::move(target));
    // Runs on every way out, so the camera does not keep the target after the capture. A target it
    // had before is not put back.
    const ScopeExit clearTarget([&] { camera.SetTargetTexture(nullptr); });
    camera.Render();
}

} // namespace

std::shared_ptr<Texture2D> RenderHelpers::GetTexture2DLoadImage(int width, int height, ByteSpan data)
{
    auto texture = std::make_shared<Texture2D>(width, height);
    texture->LoadImage(data);
    // The result of LoadImage is not looked at: the caller gets a texture either way.
    return texture;
}

void RenderHelpers::SetSprite(Engine::Handle<Engine::SpriteRenderer> renderer, std::shared_ptr<Engine::Sprite> sprite)
{
    if (renderer)
        renderer->SetSprite(std::move(sprite));
}

void RenderHelpers::SetSceneObjectSortingLayer(SceneObject& object, std::string_view sortingLayer)
{
    if (auto* renderer = object.GetComponent<Renderer>())
        renderer->SetSortingLayerName(sortingLayer);
}

void RenderHelpers::SetSceneObjectSortingLayer(std::string_view name, std::string_view sortingLayer)
{
    if (SceneObject* object = SceneObject::Find(name))
        SetSceneObjectSortingLayer(*object, sortingLayer);
}

void RenderHelpers::SetSceneObjectSortingLayerByInstanceID(InstanceId id, std::string_view sortingLayer)
{
    if (auto* object = FindByInstanceID<SceneObject>(id))
        SetSceneObjectSortingLayer(*object, sortingLayer);
}

void RenderHelpers::SetRecurseSceneObjectSortingLayer(SceneObject& object, std::string_view sortingLayer)
{
    for (Renderer* renderer : GetAllRenderers(&object))
        renderer->SetSortingLayerName(sortingLayer);
}

void RenderHelpers::SetRecurseSceneObjectSortingOrderByInstanceID(InstanceId id, int sortingOrder)
{
    for (Renderer* renderer : GetAllRenderers(FindByInstanceID<SceneObject>(id)))
        renderer->SetSortingOrder(sortingOrder);
}

void RenderHelpers::SetRecurseMeshEnabled(SceneObject& object, bool isEnabled)
{
    for (Renderer* renderer : GetAllRenderers(&object))
        renderer->SetEnabled(isEnabled);
}

void RenderHelpers::SetRecurseMeshEnabledByInstanceID(InstanceId id, int flag)
{
    // Only 1 enables. Any other number, such as 2 or -1, disables.
    ByInstanceID<&SetRecurseMeshEnabled>(id, flag == 1);
}

void RenderHelpers::SetSceneObjectSpriteRenderColor(SceneObject& object, float r, float g, float b, float a)
{
    if (auto* renderer = object.GetComponent<Engine::SpriteRenderer>())
        renderer->SetColor({r, g, b, a});
}

void RenderHelpers::SetSpriteRenderColor(std::string_view name, float r, float g, float b, float a)
{
    if (SceneObject* object = SceneObject::Find(name))
        SetSceneObjectSpriteRenderColor(*object, r, g, b, a);
}

std::shared_ptr<Texture2D> RenderHelpers::CameraRenderTexture(Camera& camera)
{
    const auto target = std::make_shared<RenderTexture>(camera.GetPixelWidth(), camera.GetPixelHeight());
    // Passes a copy of the pointer, because the target is still needed for its image afterwards.
    RenderOnce(camera, target);
    // The target is local to this call, so its image can be given away instead of copied.
    return std::make_shared<Texture2D>(std::move(target->EditImage()));
}

void RenderHelpers::CaptureCameraToRenderTexture(Camera& camera, std::shared_ptr<RenderTexture> target)
{
    auto* pixelPerfect = camera.GetSceneObject().GetComponent<Engine::PixelPerfectCamera>();
    // A component that is already disabled takes this path too. Otherwise the guard below would
    // switch on something that was off before the capture.
    if (!pixelPerfect || !pixelPerfect->IsEnabled()) {
        RenderOnce(camera, std::move(target));
        return;
    }
    pixelPerfect->SetEnabled(false);
    // RenderOnce has cleared the camera's target by the time this runs.
    const ScopeExit enableAgain([&] { pixelPerfect->SetEnabled(true); });
    RenderOnce(camera, std::move(target));
}

std::shared_ptr<RenderTexture> RenderHelpers::CreateScreenRenderTexture(float pixelFactor)
{
    // Each side is rounded down on its own: a screen of 1125 by 2436 with a factor of 0.5 gives
    // 562 by 1218.
    const Vector2 size = Vector2(Engine::Screen::GetSize()) * pixelFactor;
    return std::make_shared<RenderTexture>(Math::FloorToInt(size.x), Math::FloorToInt(size.y));
}

} // namespace Trunel
