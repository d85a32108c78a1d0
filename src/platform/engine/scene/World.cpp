/*
 * Owns the scenes and scene objects, takes them down in stages, and drives the behaviours. What is
 * destroyed goes to the graveyard first and is freed by FreeDestroyed, so a callback can still
 * return into an object that it has just destroyed. Behaviours pass from Enlist through
 * StartBehaviours into the sorted step lists, which RunSteps calls and thins out on each pass.
 */
#include "platform/engine/scene/World.h"

#include "platform/engine/core/Console.h"
#include "platform/engine/scene/SceneObject.h"

#include <algorithm>

namespace Trunel::Engine {

World::World() : m_Persistent(new Scene("Persistent", true)), m_Dormant(new Scene("Dormant", false)) {}

World::~World()
{
    DestroyAll();
}

Scene& World::AddScene(std::string path)
{
    return *m_Scenes.emplace_back(new Scene(std::move(path), true));
}

SceneObject& World::Adopt(std::unique_ptr<SceneObject> object)
{
    const InstanceId id = object->GetInstanceID();
    return *m_Objects.emplace(id, std::move(object)).first->second;
}

void World::Release(Scene& scene)
{
    // From here GetActive falls back to the first scene in the list.
    if (m_Active.Get() == &scene)
        m_Active = nullptr;
    const auto found = std::ranges::find(m_Scenes, &scene, &std::unique_ptr<Scene>::get);
    Bury(std::move(*found));
    m_Scenes.erase(found);
}

void World::Release(SceneObject& object)
{
    Bury(std::move(m_Objects.extract(object.GetInstanceID()).mapped()));
}

void World::Bury(std::unique_ptr<Object> object)
{
    m_Graveyard.push_back(std::move(object));
}

void World::DestroyDoomed()
{
    // Last callbacks and destructors may destroy more.
    while (!m_Doomed.empty() || !m_Graveyard.empty()) {
        // The list is swapped out before the loop, so whatever is doomed meanwhile lands in a new
        // one and waits for the next round.
        for (const Handle<Object> doomed : std::exchange(m_Doomed, {}))
            DestroyImmediate(doomed.Get());
        FreeDestroyed();
    }
}

void World::FreeDestroyed()
{
    while (!m_Graveyard.empty()) {
        // A destructor may bury more objects, and growing the vector would break a loop over it.
        // Those are left for the next round.
        for (std::unique_ptr<Object>& object : std::exchange(m_Graveyard, {}))
            object.reset();
    }
}

void World::DestroyAll()
{
    // Callbacks may create objects while others go, so this repeats until none is left. The
    // persistent and dormant scenes refuse to be destroyed, so just their roots are.
    do {
        while (!m_Scenes.empty())
            DestroyImmediate(m_Scenes.back().get());
        m_Persistent->DestroyRoots();
        m_Dormant->DestroyRoots();
        DestroyDoomed();
    } while (!m_Objects.empty());
}

void World::Enlist(Behaviour& behaviour)
{
    m_Enlisted.emplace_back(behaviour);
}

void World::StartBehaviours()
{
    // By index, since OnStart may enlist more.
    for (std::size_t i = 0; i < m_Enlisted.size(); ++i) {
        Behaviour* behaviour = m_Enlisted[i].Get();
        if (!behaviour || !behaviour->m_IsRunning)
            continue;
        // The flag is set before the call, so OnStart runs once even if the behaviour is enlisted
        // again later.
        if (!std::exchange(behaviour->m_IsStarted, true))
            Guarded([&] { behaviour->OnStart(); });
        List(m_FrameSteps, *behaviour, behaviour->m_FrameStep);
        List(m_LateFrameSteps, *behaviour, behaviour->m_LateFrameStep);
    }
    m_Enlisted.clear();
}

void World::RunFrameSteps()
{
    RunSteps(m_FrameSteps, &Behaviour::m_FrameStep, &Behaviour::OnFrame);
}

void World::RunLateFrameSteps()
{
    RunSteps(m_LateFrameSteps, &Behaviour::m_LateFrameStep, &Behaviour::OnLateFrame);
}

void World::Broadcast(const std::function<void(Behaviour&)>& call)
{
    // Collected up front, since a call may change the hierarchy. m_IsRunning is then read right
    // before each call, because an earlier one may have stopped the behaviour.
    std::vector<Behaviour*> behaviours;
    for (const Scene* scene : Scenes::GetAll()) {
        for (const Transform* root : scene->GetRoots())
            std::ranges::copy(root->GetSceneObject().GetComponentsInChildren<Behaviour>(), back_inserter(behaviours));
    }
    for (Behaviour* behaviour : behaviours) {
        if (behaviour->m_IsRunning)
            Guarded([&] { call(*behaviour); });
    }
}

void World::List(BehaviourList& list, Behaviour& behaviour, Behaviour::Step& step)
{
    if (!step.IsWanted || std::exchange(step.IsListed, true))
        return;
    // Sorted by instance id, so the order of the steps does not depend on when a behaviour was
    // enlisted: 5 goes between 3 and 8. IsListed has already kept out duplicates.
    const auto place = std::ranges::upper_bound(list, behaviour.GetInstanceID(), {}, &Handle<Behaviour>::GetId);
    list.emplace(place, behaviour);
}

void World::RunSteps(BehaviourList& list, Behaviour::Step Behaviour::* step, void (Behaviour::*call)())
{
    // Only StartBehaviours adds to the list, so it stands still here.
    std::size_t kept = 0;
    // Entries that stay are moved to the front as the loop goes, and `kept` never passes the entry
    // being read. If B has stopped in A, B, C, the list becomes A, C and is cut to 2. B also loses
    // IsListed, so List can take it in again.
    for (const Handle<Behaviour> handle : list) {
        Behaviour* behaviour = handle.Get();
        if (!behaviour)
            continue;
        if (behaviour->m_IsRunning)
            Guarded([&] { (behaviour->*call)(); });
        Behaviour::Step& state = behaviour->*step;
        state.IsListed = state.IsWanted && behaviour->m_IsRunning;
        if (state.IsListed)
            list[kept++] = handle;
    }
    list.resize(kept);
}

} // namespace Trunel::Engine
