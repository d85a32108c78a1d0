/*
 * Looks up the active scene's name, its camera and its objects afresh on each call, and reports
 * absence as an empty string or null.
 */
#include "map/MapStage.h"

#include "kernel/core/GameEntry.h"
#include "kernel/util/TextUtil.h"
#include "platform/engine/scene/SceneObject.h"
#include "scene/SceneComponent.h"

namespace Trunel {

std::string MapStage::GetActiveSceneAssetName()
{
    const auto* scenes = GameEntry::GetComponent<SceneComponent>();
    return scenes ? scenes->GetActiveSceneAssetName().value_or("") : "";
}

Engine::Camera* MapStage::GetMainCamera()
{
    const auto* scenes = GameEntry::GetComponent<SceneComponent>();
    return scenes ? scenes->GetMainCamera() : nullptr;
}

Engine::Transform* MapStage::Find(std::string_view stageName, std::string_view path)
{
    // An empty path selects the shorter format, which avoids a trailing slash and leaves the
    // second argument unused.
    const Engine::SceneObject* object =
        Engine::SceneObject::Find(TextUtil::Format(path.empty() ? "/{0}" : "/{0}/{1}", stageName, path));
    return object ? &object->GetTransform() : nullptr;
}

} // namespace Trunel
