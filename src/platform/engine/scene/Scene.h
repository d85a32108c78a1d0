#pragma once

#include "platform/engine/core/Handle.h"

#include <string_view>
#include <vector>

namespace Trunel::Engine {

class SceneObject;
class Transform;

/// A set of root objects that are loaded and unloaded together. Destroying a scene unloads it.
class Scene final : public Object {
public:
    /// The asset path. The scene's name is that of the file, without its extension.
    const std::string& GetPath() const { return m_Path; }
    const std::vector<Transform*>& GetRoots() const { return m_Roots; }
    /// False for the dormant scene.
    bool IsLive() const { return m_IsLive; }

private:
    friend class SceneObject;
    friend class Transform;
    friend class World;

    Scene(std::string path, bool isLive);
    bool CanBeDestroyed() const override;
    void Dispose() override;
    void DestroyRoots();

    std::string m_Path;
    std::vector<Transform*> m_Roots;
    bool m_IsLive;
};

/// The scenes that are loaded. They are all shown and stepped together.
class Scenes {
public:
    /// A new, empty scene.
    static Scene& Create(std::string path);
    /// In the order of loading, then the persistent scene.
    static std::vector<Scene*> GetAll();
    /// By path or by name.
    static Scene* Find(std::string_view pathOrName);

    /// Where new objects land: the scene last chosen if it is still loaded, else the first.
    static Scene& GetActive();
    static void SetActive(Scene& scene);

    /// Moves the object to a scene that is never unloaded.
    static void KeepAcrossLoads(SceneObject& object);
    /// Holds templates, and objects still being built. Nothing in it is ever active.
    static Scene& GetDormant();
};

} // namespace Trunel::Engine
