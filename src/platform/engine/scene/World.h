#pragma once

#include "platform/engine/core/Host.h"
#include "platform/engine/scene/Behaviour.h"
#include "platform/engine/scene/Scene.h"

#include <unordered_map>

namespace Trunel::Engine {

/// Owns the scenes and their objects, and calls the behaviours. Internal to the engine.
class World {
public:
    World();
    ~World();
    static World& Get() { return Host::Service<World>(); }

    Scene& AddScene(std::string path);
    SceneObject& Adopt(std::unique_ptr<SceneObject> object);

    // What has been destroyed keeps its memory until the end of the frame.
    void Release(Scene& scene);
    void Release(SceneObject& object);
    void Bury(std::unique_ptr<Object> object);

    void DestroyAtEndOfFrame(Object& object) { m_Doomed.emplace_back(object); }
    void DestroyDoomed();
    /// Frees what has been destroyed, ahead of the end of the frame. Only for where no object's callback is running.
    void FreeDestroyed();
    void DestroyAll();

    /// Takes a behaviour that has just begun to run into the frame loop.
    void Enlist(Behaviour& behaviour);
    void StartBehaviours();
    void RunFrameSteps();
    void RunLateFrameSteps();
    /// Calls every running behaviour.
    void Broadcast(const std::function<void(Behaviour&)>& call);

private:
    friend class Scene;
    friend class Scenes;
    using BehaviourList = std::vector<Handle<Behaviour>>;

    void List(BehaviourList& list, Behaviour& behaviour, Behaviour::Step& step);
    void RunSteps(BehaviourList& list, Behaviour::Step Behaviour::* step, void (Behaviour::*call)());

    std::vector<std::unique_ptr<Scene>> m_Scenes;
    std::unique_ptr<Scene> m_Persistent;
    std::unique_ptr<Scene> m_Dormant;
    Handle<Scene> m_Active;
    std::unordered_map<InstanceId, std::unique_ptr<SceneObject>> m_Objects;

    std::vector<Handle<Object>> m_Doomed;
    std::vector<std::unique_ptr<Object>> m_Graveyard;

    BehaviourList m_Enlisted;
    BehaviourList m_FrameSteps;
    BehaviourList m_LateFrameSteps;
};

} // namespace Trunel::Engine
