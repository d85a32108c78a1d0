#pragma once

#include "platform/engine/render/Camera.h"
#include "platform/engine/render/SpriteRenderer.h"
#include "platform/engine/render/Texture2D.h"
#include "presentation/objects/HelperForms.h"

namespace Trunel {

/// EngineUtil's helpers for renderers, textures and camera captures. An object that lacks the renderer is left alone.
class RenderHelpers {
    using SceneObject = Engine::SceneObject;

public:
    /// A texture of the image's own size, or a blank one of the given size when the bytes are no image.
    static std::shared_ptr<Engine::Texture2D> GetTexture2DLoadImage(int width, int height, ByteSpan data);
    static void SetSprite(Engine::Handle<Engine::SpriteRenderer> renderer, std::shared_ptr<Engine::Sprite> sprite);

    static void SetSceneObjectSortingLayer(SceneObject& object, std::string_view sortingLayer);
    static void SetSceneObjectSortingLayer(std::string_view name, std::string_view sortingLayer);
    static void SetSceneObjectSortingLayerByInstanceID(Engine::InstanceId id, std::string_view sortingLayer);

    // "Recurse" reaches every renderer on the object and below it, inactive ones too.
    static void SetRecurseSceneObjectSortingLayer(SceneObject& object, std::string_view sortingLayer);
    static constexpr auto SetRecurseSceneObjectSortingLayerByInstanceID =
        ByInstanceID<&SetRecurseSceneObjectSortingLayer>;
    static void SetRecurseSceneObjectSortingOrderByInstanceID(Engine::InstanceId id, int sortingOrder);
    static void SetRecurseMeshEnabled(SceneObject& object, bool isEnabled);
    static void SetRecurseMeshEnabledByInstanceID(Engine::InstanceId id, int flag);

    /// Gives back the colour with all four channels replaced.
    static Color SetColor(Color /*color*/, float r, float g, float b, float a) { return {r, g, b, a}; }
    static void SetSceneObjectSpriteRenderColor(SceneObject& object, float r, float g, float b, float a);
    static constexpr auto SetSceneObjectSpriteRenderColorByInstanceID = ByInstanceID<&SetSceneObjectSpriteRenderColor>;
    static constexpr auto SetSpriteRenderColorByInstanceID = SetSceneObjectSpriteRenderColorByInstanceID;
    static void SetSpriteRenderColor(std::string_view name, float r, float g, float b, float a);
    static constexpr auto SetSkeletonRenderColor = &SetSpriteRenderColor;

    // A capture leaves the camera drawing to the screen.
    static std::shared_ptr<Engine::Texture2D> CameraRenderTexture(Engine::Camera& camera);
    /// Without snapping to whole pixels.
    static void CaptureCameraToRenderTexture(Engine::Camera& camera, std::shared_ptr<Engine::RenderTexture> target);
    static std::shared_ptr<Engine::RenderTexture> CreateScreenRenderTexture(float pixelFactor);
};

} // namespace Trunel
