#pragma once

#include "platform/base/ScopeExit.h"
#include "platform/engine/render/Mesh.h"
#include "platform/engine/render/backend/DrawList.h"
#include "platform/engine/render/backend/Tessellator.h"

#include <limits>

namespace Trunel::Engine {

class Material;
class SceneObject;
struct TextLayout;

/// What triangles are filled with. Those in a row that share it go out in one draw call.
struct Paint {
    /// Null fills with the vertex colours alone.
    const Texture* Map = nullptr;
    /// The shader and its properties; null is the Sprite shader. Its main texture stands in for a null Map.
    const Material* Look = nullptr;
};

/// Turns triangles in the caller's own coordinates into a draw list. What is drawn later covers what was drawn before.
///
///     const auto placed = painter.Transform(matrix);
///     const auto clipped = painter.Clip({0, 0, width, height});
///     painter.DrawQuad({texture}, area, Painter::Upright);
class Painter {
public:
    /// The whole texture, in coordinates whose y runs up.
    static constexpr Rect Whole{0, 0, 1, 1};
    /// The whole texture, in coordinates whose y runs down.
    static constexpr Rect Upright{0, 1, 1, -1};

    /// `projection` takes the caller's coordinates to the cube from -1 to 1, which covers the list's target.
    Painter(DrawList& list, const Matrix4& projection);
    /// The projection under which `space`, from the bottom left corner, covers the target at any depth.
    static Matrix4 Flat(Rect space);

    // Each of these holds, on top of those before it, until what it returns goes out of scope.
    auto Transform(const Matrix4& localToParent) { return Restoring(m_LocalToClip, m_LocalToClip * localToParent); }
    auto Tint(Color color) { return Restoring(m_Tint, m_Tint * color); }
    /// Starts afresh with another projection.
    auto Project(const Matrix4& projection) { return Restoring(m_LocalToClip, projection); }
    /// Cuts off what lies outside `area`, however the current coordinates are turned.
    auto Clip(Rect area)
    {
        m_Tessellator.PushClip(m_LocalToClip, area);
        return ScopeExit([this] { m_Tessellator.PopClip(); });
    }

    /// Three indices make a triangle. One that is not finite, or has an index outside `vertices`, is left out.
    void Draw(const Paint& paint, std::span<const Vertex> vertices, std::span<const int> triangles);
    /// The corner (area.x, area.y) shows the point (uv.x, uv.y) of the texture.
    void DrawQuad(const Paint& paint, Rect area, Rect uv = Whole, Color color = {});
    /// Draws the first so many characters.
    void DrawText(const TextLayout& text, Color color, int characterCount = std::numeric_limits<int>::max());
    /// Draws the renderers on and below `root` in their sorting order, as if the current coordinates were those of
    /// its parent. Graphics::SetHosted keeps the cameras from drawing them too.
    void DrawObject(const SceneObject& root);
    /// Replaces every pixel of the target, alpha included.
    void Clear(Color color);
    /// Replaces every pixel of the target by the texture, stretched to fit.
    void Copy(const Texture& source);

    /// The picture's directions in the current coordinates, for things that face the viewer.
    struct ViewAxes {
        Vector3 Right, Up, Forward;
    };
    ViewAxes GetViewAxes() const;

private:
    template <class T>
    struct Restore {
        T& Field;
        T Value;
        void operator()() const { Field = Value; }
    };

    template <class T>
    static ScopeExit<Restore<T>> Restoring(T& field, const T& value)
    {
        return ScopeExit(Restore<T>{field, std::exchange(field, value)});
    }

    void Cover(const Texture* source, Color color);
    void TakeVertices(std::span<const Vertex> vertices, Color tint, Vector2 uvOffset);

    Tessellator m_Tessellator;
    Matrix4 m_LocalToClip;
    Color m_Tint;
    int m_Nesting = 0;
    std::vector<ClipVertex> m_Projected;
};

} // namespace Trunel::Engine
