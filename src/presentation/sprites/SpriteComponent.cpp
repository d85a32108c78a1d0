/*
 * Draws a texture as a quad by filling a mesh of its own and lending the renderer a material
 * shared per pair of base material and texture. Each Set method stores its value first and then
 * redoes just what depends on it: colour and pivot live in the mesh, the base material in the
 * renderer, and the texture in both. The shared material is borrowed from the ResourceComponent,
 * and has to go back before another is taken and when the component is destroyed.
 */
#include "presentation/sprites/SpriteComponent.h"

#include "kernel/core/GameEntry.h"
#include "platform/engine/scene/Fields.h"
#include "platform/engine/scene/SceneObject.h"
#include "presentation/sprites/SpriteHelper.h"
#include "resource/ResourceComponent.h"

namespace Trunel {
namespace {

/// What the sprite draws with: the one on its scene object, or a new one, so that adding a sprite anywhere makes a
/// whole one.
template <class T>
T& Beside(const SpriteComponent& sprite)
{
    return sprite.GetSceneObject().GetOrAddComponent<T>();
}

} // namespace

void SpriteComponent::SetTexture(std::shared_ptr<Engine::Texture> texture)
{
    m_Texture = std::move(texture);
    RebuildMesh();
    RefreshMaterial();
}

void SpriteComponent::SetMaterial(std::shared_ptr<Engine::Material> material)
{
    m_Material = std::move(material);
    RefreshMaterial();
}

void SpriteComponent::SetColor(float r, float g, float b, float a)
{
    m_Color = {r, g, b, a};
    RebuildMesh();
}

void SpriteComponent::SetPivot(float x, float y)
{
    m_Pivot = {x, y};
    RebuildMesh();
}

void SpriteComponent::SetVisible(bool isVisible)
{
    Beside<Engine::MeshRenderer>(*this).SetEnabled(isVisible);
}

void SpriteComponent::RefreshMaterialTexture()
{
    if (const auto material = Beside<Engine::MeshRenderer>(*this).GetMaterial())
        material->SetMainTexture(m_Texture);
}

void SpriteComponent::Describe(Engine::Fields& fields)
{
    Behaviour::Describe(fields);
    fields("Texture", m_Texture);
    fields("Material", m_Material);
    fields("Color", m_Color);
    fields("PixelsPerUnit", m_PixelsPerUnit);
    fields("Pivot", m_Pivot);
}

void SpriteComponent::OnCreate()
{
    Beside<Engine::MeshFilter>(*this);
    Beside<Engine::MeshRenderer>(*this);
    RebuildMesh();
    RefreshMaterial();
}

void SpriteComponent::OnDestroyed()
{
    ReleaseMaterial();
    Engine::DestroyImmediate(m_Mesh.get());
}

void SpriteComponent::RebuildMesh()
{
    auto& filter = Beside<Engine::MeshFilter>(*this);
    // The mesh is made once and refilled afterwards, so the filter needs to be given it only here.
    if (!m_Mesh) {
        m_Mesh = std::make_shared<Engine::Mesh>();
        m_Mesh->SetName("Plane");
        filter.SetMesh(m_Mesh);
    }
    if (m_Texture) {
        // A texture of 200 by 50 pixels at 100 pixels per unit gives a quad of 2 by 0.5 units; a
        // pivot of 0.5 then puts its left edge at -1.
        const Vector2 size = Vector2(m_Texture->GetSize()) / m_PixelsPerUnit;
        SpriteHelper::BuildPlaneMesh(*m_Mesh, size.x, size.y, m_Pivot.x, m_Pivot.y, m_Color);
    }
}

void SpriteComponent::RefreshMaterial()
{
    // Releasing before the check leaves the renderer without the old shared material when the
    // texture or the base material is now null.
    ReleaseMaterial();
    if (!m_Material || !m_Texture)
        return;
    auto& renderer = Beside<Engine::MeshRenderer>(*this);
    auto& resources = GameEntry::RequireComponent<ResourceComponent>();
    renderer.SetMaterial(resources.LoadTextureSharedMaterial(*m_Material, *m_Texture));
    // The pair is captured by value, because the setters have already overwritten the members by
    // the time the loan is given back.
    m_SharedMaterial.Hold(resources, [material = m_Material, texture = m_Texture](ResourceComponent& lender) {
        lender.UnloadTextureSharedMaterial(*material, *texture);
    });
}

void SpriteComponent::ReleaseMaterial()
{
    // A plain lookup, since Beside would add a renderer to an object that is being torn down. The
    // renderer is cleared only while a loan is held, so a material that came from elsewhere stays.
    auto* renderer = GetSceneObject().GetComponent<Engine::MeshRenderer>();
    if (renderer && m_SharedMaterial.IsHeld())
        renderer->SetMaterial(nullptr);
    m_SharedMaterial.GiveBack();
}

} // namespace Trunel
