/*
 * Wires the package registry to the package, sprite and texture loaders, drives package loading
 * and the timed recycling check, and takes back sprites that callers no longer want.
 */
#include "ui/UIManager.h"

#include "platform/engine/render/Sprite.h"

namespace Trunel {

UIManager::UIManager(LoadUIPackageCallbacks packageListener, LoadUISpriteCallbacks spriteListener,
                     LoadUITextureCallbacks textureListener)
    : m_UIPackageLoadTaskManager(m_UIPackageReference, std::move(packageListener)),
      m_UISpriteLoadTaskManager(m_UIContext, std::move(spriteListener)),
      m_UITextureLoadTaskManager(m_UIContext, std::move(textureListener))
{
}

void UIManager::Update(float elapseSeconds)
{
    m_UIPackageLoadTaskManager.Update();
    if (m_RecycleTimer.Advance(elapseSeconds))
        m_UIPackageReference.CheckRecycleUIPackage();
}

void UIManager::UnloadPackageSprite(const std::string& descFilePath, const std::string& spriteName,
                                    Engine::Handle<Engine::Sprite> sprite)
{
    UIPackageObject* record = m_UIPackageReference.GetUIPackageObject(descFilePath);
    // A missing record, or a sprite that the record does not give back, leaves the count
    // untouched. The one reference released is the one that the sprite's load took for its caller.
    if (const auto removed = record ? record->RemoveSprite(spriteName, sprite) : nullptr) {
        Engine::DestroyImmediate(removed.get());
        record->SubOuterReference(1);
    }
}

} // namespace Trunel
