/*
 * Draws the mesh held by the filter on the same scene object, once for each material that is set.
 * The mesh can come from an asset or be built here as a quad.
 */
#include "platform/engine/render/MeshRenderer.h"

#include "platform/engine/render/Painter.h"
#include "platform/engine/scene/Fields.h"
#include "platform/engine/scene/SceneObject.h"

namespace Trunel::Engine {

void MeshFilter::Describe(Fields& fields)
{
    std::optional<Vector2> quad;
    fields("Mesh", m_Mesh);
    fields("Quad", quad);
    // A quad wins over a mesh named beside it. {2, 1} gives the area {-1, -0.5, 2, 1}, centred on
    // the origin.
    if (quad) {
        m_Mesh = std::make_shared<Mesh>();
        m_Mesh->SetGeometry(MakeQuad({-quad->x / 2, -quad->y / 2, quad->x, quad->y}), QuadTriangles);
    }
}

void MeshRenderer::Draw(Painter& painter)
{
    if (!m_Filter)
        m_Filter = GetSceneObject().GetComponent<MeshFilter>();
    const Mesh* mesh = m_Filter ? m_Filter->GetMesh().get() : nullptr;
    for (const auto& material : GetMaterials()) {
        if (mesh && material)
            painter.Draw({.Look = material.get()}, mesh->GetVertices(), mesh->GetTriangles());
    }
}

} // namespace Trunel::Engine
