#pragma once

#include "kernel/core/Callbacks.h"
#include "platform/engine/scene/Transform.h"

namespace Trunel {

namespace Engine {
class Camera;
}

/// How the steps of a map's load answer. A failure's key is the scene's asset name too.
using MapSuccessCallback =
    std::function<void(const std::string& runtimeSceneAssetName, float duration, const UserData& userData)>;
using MapCallbacks = Callbacks<MapSuccessCallback, FailureCallback>;

/// What a map finds in its scene.
class MapStage {
public:
    /// Empty when there is no scene component.
    static std::string GetActiveSceneAssetName();
    static Engine::Camera* GetMainCamera();
    /// The active object at "/stageName/path"; null when there is none.
    static Engine::Transform* Find(std::string_view stageName, std::string_view path = {});
};

} // namespace Trunel
