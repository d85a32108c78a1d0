/*
 * Tells a decoration that it has been switched on or off only when the state really changes, and
 * runs its work for each frame only while it is on. The version for several renderers gathers them
 * once at creation and then switches them together.
 */
#include "map2d/decorate/Map2DDecorateComponent.h"

#include "platform/engine/scene/Fields.h"
#include "platform/engine/scene/SceneObject.h"

namespace Trunel {

void Map2DDecorateComponentBase::SetDecorateEnabled(bool isEnabled)
{
    if (std::exchange(m_IsDecorateEnabled, isEnabled) != isEnabled)
        OnSetDecorateEnabled(isEnabled);
}

void Map2DDecorateComponentBase::OnFrame()
{
    if (m_IsDecorateEnabled)
        OnDecorateUpdate();
}

void Map2DDecorateComponent::OnCreate()
{
    const auto renderers = GetSceneObject().GetComponentsInChildren<Engine::Renderer>();
    m_Renderers.assign(renderers.begin(), renderers.end());
}

void Map2DDecorateComponent::OnSetDecorateEnabled(bool isEnabled)
{
    for (const auto& renderer : m_Renderers) {
        // Skips a handle that no longer leads to a renderer.
        if (renderer)
            renderer->SetEnabled(isEnabled);
    }
}

void Map2DDecorateCollider::Describe(Engine::Fields& fields)
{
    Behaviour::Describe(fields);
    fields("PivotOffset", m_PivotOffset);
    fields("Size", m_Size);
}

} // namespace Trunel
