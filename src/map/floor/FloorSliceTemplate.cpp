/*
 * Gets the template through an asset reference and makes slices from it. LoadFloorSliceTemplate
 * must have succeeded before Instantiate can return a slice, and Reset puts the object back to the
 * state before the load. The load reports through the caller's callbacks, also when the template
 * is already held.
 */
#include "map/floor/FloorSliceTemplate.h"

#include "kernel/core/Callers.h"
#include "kernel/log/Log.h"
#include "map/asset/MapAssetPaths.h"
#include "platform/engine/asset/Template.h"
#include "presentation/sprites/SpriteComponent.h"

namespace Trunel {

void FloorSliceTemplate::LoadFloorSliceTemplate(std::string_view mapName, MapCallbacks callbacks, UserData userData)
{
    // The map name is not compared here, so moving to the template of another map takes a Reset
    // first. The duration given is 0, as nothing was loaded.
    if (m_Template) {
        Call(callbacks.OnSuccess, MapStage::GetActiveSceneAssetName(), 0.0F, userData);
        return;
    }
    Log::Info("[Trunel] Start Load Floor Slice Template!");
    const auto onDone = [this, caller = Caller<MapCallbacks>{std::move(callbacks), std::move(userData)}](
                            const std::shared_ptr<Engine::Asset>& asset, const NullableString& errorMessage) {
        const std::string sceneAssetName = MapStage::GetActiveSceneAssetName();
        if (errorMessage) {
            Log::Warning("[Trunel] Load Floor Slice Template Error: {0}", *errorMessage);
            Call(caller.Callbacks.OnFailure, sceneAssetName, *errorMessage, caller.UserData);
            return;
        }
        m_Template = std::dynamic_pointer_cast<Engine::Template>(asset);
        const float duration = caller.GetDuration();
        Log::Info("[Trunel] Load Floor Slice Template Done, Duration: {0}", duration);
        Call(caller.Callbacks.OnSuccess, sceneAssetName, duration, caller.UserData);
    };
    m_Reference.Load(MapAssetPaths::GetFloorSliceTemplateAssetPath(mapName), Engine::TypeOf<Engine::SceneObject>(),
                     onDone);
}

void FloorSliceTemplate::Reset()
{
    // From here until the next successful load, Instantiate returns null.
    m_Template = nullptr;
    m_Reference.Release();
}

SpriteComponent* FloorSliceTemplate::Instantiate(Engine::Transform* floor, std::string_view nameSuffix,
                                                 Vector2 localCenter) const
{
    // The template's root is tested before anything is instantiated, so an unsuitable template
    // leaves no stray object in the scene.
    const Engine::SceneObject* root = m_Template ? m_Template->GetRoot() : nullptr;
    if (!root || !root->GetComponent<SpriteComponent>())
        return nullptr;
    Engine::SceneObject& slice = m_Template->Instantiate(floor);
    slice.SetName(root->GetName() + std::string(nameSuffix));
    Engine::Transform& transform = slice.GetTransform();
    // Only x and y come from the slice. The z set in the template is kept, so the depth of the
    // floor is decided there.
    transform.SetLocalPosition({localCenter, transform.GetLocalPosition().z});
    return slice.GetComponent<SpriteComponent>();
}

} // namespace Trunel
