#pragma once

#include "map2d/Map2DContext.h"
#include "map2d/walk/Map2DWalkComponent.h"
#include "platform/engine/scene/SceneObject.h"

namespace Trunel {

/// The walkers of the map. Each is a holder object of the map's own, which carries a scene object of the scripts; the
/// holders go with the map, and what they carry stays. A null scene object changes nothing and gives null.
class Map2DWalkerManager {
public:
    explicit Map2DWalkerManager(Map2DContext& context) : m_Context(context) {}

    /// Finds the walkers' place in the scene, and makes the main walker there.
    void InitWalkerData();
    void InitMainWalkerBornPos(Vector2 bornPos);
    void ResetWalkerData();

    /// The one that the camera follows.
    Map2DWalkComponent* GetMainWalker() const { return m_MainWalker.Get(); }
    Map2DWalkComponent* BindMainWalker(Engine::SceneObject* walker);

    /// Null unless it can walk. Throws QoException, and changes nothing, for an object that has been added before.
    Map2DWalkComponent* AddOtherWalker(std::string walkerName, Engine::SceneObject* walker,
                                       Map2DGridPosition bornGridPos, bool canWalkable);
    /// The holder of the scene object with that id.
    Engine::SceneObject* GetOtherWalkerParentGO(Engine::InstanceId walkerID) const;
    Map2DWalkComponent* SetOtherWalkable(Engine::SceneObject* walker, bool canWalkable);
    void RemoveOtherWalker(Engine::SceneObject* walker);

private:
    Engine::SceneObject* FindHolder(Engine::InstanceId walkerID) const;
    Map2DWalkComponent& AddWalkComponent(Engine::SceneObject& holder) const;

    Map2DContext& m_Context;
    Engine::Handle<Engine::Transform> m_ParentTransform;
    Engine::Handle<Map2DWalkComponent> m_MainWalker;
    std::unordered_map<Engine::InstanceId, Engine::Handle<Engine::SceneObject>> m_OtherWalkerGOs;
};

} // namespace Trunel
