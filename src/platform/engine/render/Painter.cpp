/*
 * Projects triangles to clip space with the matrix and tint built up so far, and passes them to
 * the tessellator with a state chosen by the material's shader. Draw and Cover both fill the
 * shared buffer m_Projected through TakeVertices, which empties it first, so each Add must follow
 * its own TakeVertices.
 */
#include "platform/engine/render/Painter.h"

#include "platform/engine/render/Font.h"
#include "platform/engine/render/Material.h"
#include "platform/engine/render/RenderQueue.h"
#include "platform/engine/scene/SceneObject.h"

namespace Trunel::Engine {
namespace {

DrawState StateOf(ShaderKind shader, const Texture* map)
{
    switch (shader) {
    case ShaderKind::Opaque: return {map, Channels::Opaque, BlendMode::Replace};
    case ShaderKind::Additive: return {map, Channels::AsStored, BlendMode::Additive};
    case ShaderKind::Fog: return {map, Channels::RedAsHoles};
    // Both use the default state. Flash differs only by the second pass in Draw.
    case ShaderKind::Sprite:
    case ShaderKind::Flash: break;
    }
    return {map};
}

Vector4 ToVector(Color color)
{
    return {color.r, color.g, color.b, color.a};
}

} // namespace

Painter::Painter(DrawList& list, const Matrix4& projection) : m_Tessellator(list), m_LocalToClip(projection) {}

Matrix4 Painter::Flat(Rect space)
{
    // The z column stays zero, so depth has no effect. For {0, 720, 1280, -720}, y becomes -y /
    // 360 + 1: 0 lands on 1, the top, and 720 on -1, the bottom.
    Matrix4 projection(0);
    projection[0].x = 2 / space.width;
    projection[1].y = 2 / space.height;
    projection[3] = {-1 - 2 * space.x / space.width, -1 - 2 * space.y / space.height, 0, 1};
    return projection;
}

void Painter::Draw(const Paint& paint, std::span<const Vertex> vertices, std::span<const int> triangles)
{
    if (!paint.Look) {
        TakeVertices(vertices, m_Tint, {0, 0});
        m_Tessellator.Add({paint.Map}, m_Projected, triangles);
        return;
    }

    const Material& look = *paint.Look;
    if (look.IsDestroyed())
        return;
    const ShaderKind shader = look.GetShader()->GetKind();
    const Texture* map = paint.Map ? paint.Map : look.GetMainTexture().get();
    TakeVertices(vertices, m_Tint * look.GetColor(Material::ColorProperty),
                 look.GetTextureOffset(Material::MainTextureProperty));
    // The tint's alpha must not thin out an opaque surface.
    if (shader == ShaderKind::Opaque) {
        for (ClipVertex& vertex : m_Projected)
            vertex.Tint.a = 1;
    }
    m_Tessellator.Add(StateOf(shader, map), m_Projected, triangles);

    const float whiteness = shader == ShaderKind::Flash ? look.GetFloat(Material::WhitenessProperty) : 0;
    // The flash is a second pass over the same projected triangles, in white. Whiteness 0.25 on a
    // vertex with alpha 0.8 gives alpha 0.2; values above 1 count as 1.
    if (whiteness > 0) {
        for (ClipVertex& vertex : m_Projected)
            vertex.Tint = {1, 1, 1, vertex.Tint.a * std::min(whiteness, 1.0F)};
        m_Tessellator.Add({map, Channels::Silhouette}, m_Projected, triangles);
    }
}

void Painter::DrawQuad(const Paint& paint, Rect area, Rect uv, Color color)
{
    Draw(paint, MakeQuad(area, uv, color), QuadTriangles);
}

void Painter::DrawText(const TextLayout& text, Color color, int characterCount)
{
    for (const GlyphQuad& glyph : text.Glyphs) {
        if (glyph.Character < characterCount)
            DrawQuad({glyph.Page.get()}, glyph.Area, glyph.Uv, color);
    }
}

void Painter::DrawObject(const SceneObject& root)
{
    // An object may show UI that hosts the object again.
    constexpr int maxNesting = 4;
    // The outermost call runs at nesting 0, so four levels draw and a fifth returns at once. The
    // count drops again as each call leaves.
    if (m_Nesting == maxNesting)
        return;
    const auto nested = Restoring(m_Nesting, m_Nesting + 1);

    const Engine::Transform* parent = root.GetTransform().GetParent();
    // Renderers place themselves by their local-to-world matrices. Undoing the parent's matrix
    // first leaves only the placement from `root` downwards.
    const Matrix4 worldToParent = parent ? glm::inverse(parent->GetLocalToWorld()) : Matrix4(1);
    const auto inWorld = Transform(worldToParent);
    const RenderQueue queue(root.GetComponentsInChildren<Renderer>(), worldToParent);
    queue.DrawOpaque(*this);
    queue.DrawTransparent(*this);
}

void Painter::Clear(Color color)
{
    Cover(nullptr, color);
}

void Painter::Copy(const Texture& source)
{
    Cover(&source, {});
}

Painter::ViewAxes Painter::GetViewAxes() const
{
    // Clip x is the dot product of the first row with a point, so that row points the way x grows
    // in local coordinates, and the second does so for y. Narrowing to Vector3 drops the
    // translation.
    const Matrix4 rows = glm::transpose(m_LocalToClip);
    const Vector3 right = Math::NormalizeOrZero(rows[0]);
    const Vector3 up = Math::NormalizeOrZero(rows[1]);
    return {right, up, glm::cross(right, up)};
}

void Painter::Cover(const Texture* source, Color color)
{
    // This replaces the current matrix instead of adding to it, and has to stay in scope while
    // TakeVertices projects the quad. The colour goes in without m_Tint.
    const auto overTarget = Project(Flat(Whole));
    TakeVertices(MakeQuad(Whole), color, {0, 0});
    m_Tessellator.Add({source, Channels::AsStored, BlendMode::Replace}, m_Projected, QuadTriangles);
}

void Painter::TakeVertices(std::span<const Vertex> vertices, Color tint, Vector2 uvOffset)
{
    m_Projected.clear();
    for (const Vertex& vertex : vertices)
        m_Projected.push_back(
            {m_LocalToClip * Vector4(vertex.Position, 1), ToVector(vertex.Tint * tint), vertex.Uv + uvOffset});
}

} // namespace Trunel::Engine
