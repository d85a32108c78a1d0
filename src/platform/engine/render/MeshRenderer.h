#pragma once

#include "platform/engine/render/Mesh.h"
#include "platform/engine/render/Renderer.h"

namespace Trunel::Engine {

/// Holds the mesh that the MeshRenderer of the same scene object draws.
class MeshFilter final : public Component {
public:
    const std::shared_ptr<Mesh>& GetMesh() const { return m_Mesh; }
    void SetMesh(std::shared_ptr<Mesh> mesh) { m_Mesh = std::move(mesh); }

    /// A file gives "Quad", the width and height of a centred quad.
    void Describe(Fields& fields) override;

private:
    std::shared_ptr<Mesh> m_Mesh;
};

/// Draws the mesh once with each of its materials, and so not at all without one.
class MeshRenderer : public Renderer {
public:
    void Draw(Painter& painter) override;

private:
    Handle<MeshFilter> m_Filter;
};

} // namespace Trunel::Engine
