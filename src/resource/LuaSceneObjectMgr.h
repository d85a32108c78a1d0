#pragma once

#include "platform/engine/scene/SceneObject.h"

#include <unordered_set>

namespace Trunel {

/// The scene objects that scripts have registered, to reach them by instance id.
class LuaSceneObjectMgr {
public:
    /// Throws std::invalid_argument for an object that is registered already.
    Engine::InstanceId AddLuaSceneObject(const Engine::SceneObject& sceneObject);
    /// Destroys the object too.
    void RemoveLuaSceneObject(Engine::InstanceId id);
    /// Null unless the object is registered and alive.
    Engine::SceneObject* GetLuaSceneObjectByInstanceID(Engine::InstanceId id) const;

private:
    std::unordered_set<Engine::InstanceId> m_DctSceneObjdect;
};

} // namespace Trunel
