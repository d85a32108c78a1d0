/*
 * Owns the package registry, the three loaders and the recycling timer, and gives out references
 * to them, so callers work on the parts directly. The image loaders reach the registry and the
 * package loader through a small context of pointers, as an image request starts with its package.
 */
#pragma once

#include "kernel/core/IntervalTimer.h"
#include "ui/package/UIImageLoadTask.h"
#include "ui/package/UIPackageLoadTaskManager.h"
#include "ui/package/UIPackageReference.h"

namespace Trunel {

/// All the state of UIComponent: the package registry and the three kinds of request.
class UIManager {
public:
    /// The listeners hear every answer of their kind.
    UIManager(LoadUIPackageCallbacks packageListener, LoadUISpriteCallbacks spriteListener,
              LoadUITextureCallbacks textureListener);

    void Update(float elapseSeconds);
    void UnloadPackageSprite(const std::string& descFilePath, const std::string& spriteName,
                             Engine::Handle<Engine::Sprite> sprite);
    void SetCheckRecycleUIPackageIntervalSec(float seconds) { m_RecycleTimer.IntervalSec = seconds; }

    UIPackageReference& GetPackages() { return m_UIPackageReference; }
    UIPackageLoadTaskManager& GetPackageLoads() { return m_UIPackageLoadTaskManager; }
    UISpriteLoadTaskManager& GetSpriteLoads() { return m_UISpriteLoadTaskManager; }
    UITextureLoadTaskManager& GetTextureLoads() { return m_UITextureLoadTaskManager; }

private:
    // Members are constructed in this order. The registry and the package loader come first
    // because the members below are built on them.
    UIPackageReference m_UIPackageReference;
    UIPackageLoadTaskManager m_UIPackageLoadTaskManager;
    // The pointers lead to members of this very object, so it must stay where it was constructed.
    UIContext m_UIContext{&m_UIPackageReference, &m_UIPackageLoadTaskManager};
    UISpriteLoadTaskManager m_UISpriteLoadTaskManager;
    UITextureLoadTaskManager m_UITextureLoadTaskManager;
    IntervalTimer m_RecycleTimer;
};

} // namespace Trunel
