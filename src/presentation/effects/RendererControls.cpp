/*
 * Passes sorting settings to a mesh renderer and moves a texture over time. The sorting setters
 * look the renderer up at each call and store nothing, so a value set while there is no renderer
 * is lost. The scrolling finds its renderer once, at the start, and sets the offset anew in each
 * frame.
 */
#include "presentation/effects/RendererControls.h"

#include "platform/engine/core/Time.h"
#include "platform/engine/render/Material.h"
#include "platform/engine/render/MeshRenderer.h"
#include "platform/engine/scene/Fields.h"
#include "platform/engine/scene/SceneObject.h"

namespace Trunel {

void MeshRendererSorting::SetLayer(std::string_view layerName)
{
    if (auto* renderer = GetSceneObject().GetComponent<Engine::MeshRenderer>())
        renderer->SetSortingLayerName(layerName);
}

void MeshRendererSorting::SetSortingOrder(int sortingOrder)
{
    if (auto* renderer = GetSceneObject().GetComponent<Engine::MeshRenderer>())
        renderer->SetSortingOrder(sortingOrder);
}

void UVscroll::Describe(Engine::Fields& fields)
{
    Behaviour::Describe(fields);
    fields("MaterialId", MaterialId);
    fields("ScrollSpeedX", ScrollSpeedX);
    fields("ScrollSpeedY", ScrollSpeedY);
}

void UVscroll::OnStart()
{
    m_Renderer = GetSceneObject().GetComponent<Engine::Renderer>();
}

void UVscroll::OnFrame()
{
    if (!m_Renderer)
        return;
    // Worked out from the total time, not added up frame by frame, so the offset doesn't depend on
    // the frame rate: a speed of 0.5 gives 1.5 after 3 seconds.
    const Vector2 offset = Vector2(ScrollSpeedX, ScrollSpeedY) * static_cast<float>(Engine::Time::GetTime());
    m_Renderer->GetOwnMaterial(MaterialId)->SetTextureOffset(Engine::Material::MainTextureProperty, offset);
}

} // namespace Trunel
