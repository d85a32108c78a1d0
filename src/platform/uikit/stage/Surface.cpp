/*
 * Collects polygons into one batch per texture and shows each batch with a mesh renderer. Geometry
 * does the collecting; SetGeometry then pairs the batches with layers, the first on the owner
 * itself and the others on children of it. Attach has to come first, as there are no layers
 * without an owner. Refresh numbers the renderers in turn, so later batches lie above earlier
 * ones.
 */
#include "platform/uikit/stage/Surface.h"

#include "platform/engine/render/MeshRenderer.h"
#include "platform/engine/render/Texture2D.h"
#include "platform/engine/scene/SceneObject.h"

namespace Trunel::UiKit {

// Clockwise as seen on screen, from the top left; UVs passed along with these corners need the
// same order.
Geometry::Corners Geometry::CornersOf(Rect area)
{
    const float right = area.x + area.width;
    const float bottom = area.y + area.height;
    return {{{area.x, area.y}, {right, area.y}, {right, bottom}, {area.x, bottom}}};
}

void Geometry::AddQuad(const std::shared_ptr<Engine::Texture2D>& texture, const Corners& corners, const Corners& uvs,
                       Color color)
{
    Add(texture, corners, uvs, color);
}

void Geometry::Add(const std::shared_ptr<Engine::Texture2D>& texture, std::span<const Vector2> points,
                   std::span<const Vector2> uvs, Color color)
{
    if (color.a <= 0)
        return;
    // Polygons join the batch of their texture even when others came between. Adding textures A, B
    // and A makes two batches, and the second A lies below B.
    auto batch = std::ranges::find(m_Batches, texture, &Batch::Texture);
    if (batch == m_Batches.end())
        batch = m_Batches.insert(batch, {texture, {}, {}});

    // Indices count within the batch, so the new ones start after its present vertices.
    const int first = static_cast<int>(batch->Vertices.size());
    // The UI's y runs down, and that of the scene up.
    for (std::size_t i = 0; i < points.size(); ++i)
        batch->Vertices.push_back({{points[i].x, -points[i].y, 0}, uvs.empty() ? Vector2() : uvs[i], color});
    // A fan around the first point, which suits convex outlines. Four points with first = 4 give
    // the triangles 4, 5, 6 and 4, 6, 7; fewer than three give none.
    for (int i = 2; i < std::ssize(points); ++i)
        batch->Triangles.insert(batch->Triangles.end(), {first, first + i - 1, first + i});
}

void Surface::Attach(Engine::SceneObject& owner)
{
    m_Owner = owner;
    AddLayer(owner);
}

void Surface::SetGeometry(const Geometry& geometry)
{
    const std::vector<Geometry::Batch>& batches = geometry.GetBatches();
    // Layers are added but not removed, and none can be added once the owner is gone.
    while (m_Owner && m_Layers.size() < batches.size())
        AddLayer(Engine::SceneObject::Create("Layer", &m_Owner->GetTransform()));

    const Geometry::Batch nothing;
    for (std::size_t i = 0; i < m_Layers.size(); ++i) {
        // Layers beyond the last batch are emptied, or they would go on showing old geometry.
        const Geometry::Batch& batch = i < batches.size() ? batches[i] : nothing;
        m_Layers[i].Mesh->SetGeometry(batch.Vertices, batch.Triangles);
        const Engine::MeshRenderer* renderer = m_Layers[i].Renderer.Get();
        if (const auto material = renderer ? renderer->GetMaterial() : nullptr)
            material->SetMainTexture(batch.Texture);
    }
}

void Surface::Refresh(RefreshContext& context, float alpha)
{
    const int sortingLayer = GetSortingLayerID();
    for (const Layer& layer : m_Layers) {
        Engine::MeshRenderer* renderer = layer.Renderer.Get();
        if (!renderer)
            continue;
        renderer->GetSceneObject().SetLayer(context.Layer);
        renderer->SetSortingLayerID(sortingLayer);
        // Taking the number from the shared context places whatever is refreshed next above this
        // surface.
        renderer->SetSortingOrder(context.NextSortingOrder++);
        // Alpha goes into the material, so a fade needs no new mesh.
        if (const auto material = renderer->GetMaterial())
            material->SetColor(Engine::Material::ColorProperty, {1, 1, 1, alpha});
    }
}

int Surface::GetSortingLayerID() const
{
    // The first layer decides for all: Refresh copies its sorting layer to the rest.
    return !m_Layers.empty() && m_Layers.front().Renderer ? m_Layers.front().Renderer->GetSortingLayerID() : 0;
}

void Surface::AddLayer(Engine::SceneObject& object)
{
    const auto mesh = std::make_shared<Engine::Mesh>();
    object.AddComponent<Engine::MeshFilter>().SetMesh(mesh);
    auto& renderer = object.AddComponent<Engine::MeshRenderer>();
    renderer.SetMaterial(std::make_shared<Engine::Material>());
    // The mesh is kept here as well, so that SetGeometry can fill it directly.
    m_Layers.push_back({renderer, mesh});
}

} // namespace Trunel::UiKit
