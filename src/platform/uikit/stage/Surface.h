#pragma once

#include "platform/engine/core/Handle.h"
#include "platform/engine/render/Mesh.h"

#include <array>

namespace Trunel::Engine {
class MeshRenderer;
class SceneObject;
class Texture2D;
} // namespace Trunel::Engine

namespace Trunel::UiKit {

/// What is handed down the tree of elements while it is made ready for drawing.
struct RefreshContext {
    /// The layer for the scene objects.
    int Layer = 0;
    /// Screen pixels to one UI unit, which text is rendered for.
    float PixelScale = 1;
    int NextSortingOrder = 0;
};

/// The triangles of one element in its local coordinates, sorted by texture.
class Geometry {
public:
    struct Batch {
        std::shared_ptr<Engine::Texture2D> Texture;
        std::vector<Engine::Vertex> Vertices;
        std::vector<int> Triangles;
    };
    /// Clockwise from the top left.
    using Corners = std::array<Vector2, 4>;

    static Corners CornersOf(Rect area);

    void AddQuad(const std::shared_ptr<Engine::Texture2D>& texture, const Corners& corners, const Corners& uvs,
                 Color color);
    /// A convex polygon of one colour.
    void AddPolygon(std::span<const Vector2> points, Color color) { Add(nullptr, points, {}, color); }

    const std::vector<Batch>& GetBatches() const { return m_Batches; }

private:
    void Add(const std::shared_ptr<Engine::Texture2D>& texture, std::span<const Vector2> points,
             std::span<const Vector2> uvs, Color color);

    std::vector<Batch> m_Batches;
};

/// The mesh renderers that draw an element: one on its scene object, and one below that for each further texture.
class Surface {
public:
    /// Adds the first renderer, so that its sorting layer can be set before there is anything to draw.
    void Attach(Engine::SceneObject& owner);
    void SetGeometry(const Geometry& geometry);
    void Refresh(RefreshContext& context, float alpha);

    int GetSortingLayerID() const;

private:
    struct Layer {
        Engine::Handle<Engine::MeshRenderer> Renderer;
        std::shared_ptr<Engine::Mesh> Mesh;
    };

    void AddLayer(Engine::SceneObject& object);

    Engine::Handle<Engine::SceneObject> m_Owner;
    std::vector<Layer> m_Layers;
};

} // namespace Trunel::UiKit
