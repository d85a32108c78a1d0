/*
 * Unloads scenes and answers lookups among those that World keeps. Destroying a scene first takes
 * it off World's list and then destroys its roots from the back, each with what is below it. The
 * persistent scene sits outside that list, so GetAll adds it at the end and Find does not see it.
 */
#include "platform/engine/scene/Scene.h"

#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scene/World.h"

#include <filesystem>

namespace Trunel::Engine {

Scene::Scene(std::string path, bool isLive) : m_Path(std::move(path)), m_IsLive(isLive)
{
    SetName(std::filesystem::path(m_Path).stem());
}

bool Scene::CanBeDestroyed() const
{
    return this != World::Get().m_Persistent.get() && m_IsLive;
}

void Scene::Dispose()
{
    // Out of the list first, so that nothing new lands here while the roots go.
    World::Get().Release(*this);
    DestroyRoots();
}

void Scene::DestroyRoots()
{
    while (!m_Roots.empty()) {
        const Transform* root = m_Roots.back();
        DestroyImmediate(&root->GetSceneObject());
        // Still there when its own callback is what unloads the scene.
        if (!m_Roots.empty() && m_Roots.back() == root)
            m_Roots.pop_back();
    }
}

Scene& Scenes::Create(std::string path)
{
    return World::Get().AddScene(std::move(path));
}

std::vector<Scene*> Scenes::GetAll()
{
    const World& world = World::Get();
    std::vector<Scene*> scenes;
    scenes.reserve(world.m_Scenes.size() + 1);
    for (const auto& scene : world.m_Scenes)
        scenes.push_back(scene.get());
    scenes.push_back(world.m_Persistent.get());
    return scenes;
}

Scene* Scenes::Find(std::string_view pathOrName)
{
    for (const auto& scene : World::Get().m_Scenes) {
        if (scene->GetPath() == pathOrName || scene->GetName() == pathOrName)
            return scene.get();
    }
    return nullptr;
}

Scene& Scenes::GetActive()
{
    // The persistent scene is the last resort, so there is a scene to return even before the first
    // one is created.
    const World& world = World::Get();
    if (world.m_Active)
        return *world.m_Active;
    return world.m_Scenes.empty() ? *world.m_Persistent : *world.m_Scenes.front();
}

void Scenes::SetActive(Scene& scene)
{
    if (scene.IsLive())
        World::Get().m_Active = scene;
}

// SetParent goes first because it keeps the world placement, while MoveToScene keeps the local
// one. A child at local x = 1 under an unrotated, unscaled parent at x = 5 thus stays at 6 and
// does not jump to 1.
void Scenes::KeepAcrossLoads(SceneObject& object)
{
    Scene& persistent = *World::Get().m_Persistent;
    if (&object.GetScene() == &persistent)
        return;
    object.GetTransform().SetParent(nullptr);
    object.MoveToScene(persistent);
}

Scene& Scenes::GetDormant()
{
    return *World::Get().m_Dormant;
}

} // namespace Trunel::Engine
