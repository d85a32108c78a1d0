/*
 * Describes a sprite's drawing settings to files and paints it as one quad, or as a grid of quads
 * when tiled.
 */
#include "platform/engine/render/SpriteRenderer.h"

#include "platform/engine/render/Painter.h"
#include "platform/engine/scene/Fields.h"

namespace Trunel::Engine {

Vector2 SpriteRenderer::GetSize() const
{
    return m_Size.value_or(m_Sprite ? m_Sprite->GetSize() : Vector2(1));
}

void SpriteRenderer::Describe(Fields& fields)
{
    Renderer::Describe(fields);
    Sprite::DescribeField(fields, "Sprite", m_Sprite);
    fields("Color", m_Color);
    fields("FlipX", m_IsFlipX);
    fields("Size", m_Size);
    fields("DrawMode", m_DrawMode);
}

void SpriteRenderer::Draw(Painter& painter)
{
    if (!m_Sprite || m_Sprite->IsDestroyed())
        return;
    const Paint paint{m_Sprite->GetTexture().get(), GetMaterial().get()};
    // A flip makes the width negative, so the origin moves to the other side and the pivot stays
    // in place.
    const Vector2 size = GetSize() * Vector2(m_IsFlipX ? -1 : 1, 1);
    const Vector2 origin = -size * m_Sprite->GetPivot();
    const Rect uv = m_Sprite->GetUvRect();

    // The sprite may be part of an atlas, so the texture cannot do the repeating.
    constexpr float maxTiles = 256;
    // The absolute value undoes the flip's sign. Beyond 256 tiles along an axis, the tiles grow
    // instead of their number.
    const Vector2 tiles =
        m_DrawMode == SpriteDrawMode::Tiled ? glm::min(glm::abs(size / m_Sprite->GetSize()), maxTiles) : Vector2(1);
    const Vector2 tileSize = size / tiles;
    for (int row = 0; row < Math::CeilToInt(tiles.y); ++row) {
        for (int column = 0; column < Math::CeilToInt(tiles.x); ++column) {
            const Vector2 tile(column, row);
            const Vector2 corner = origin + tile * tileSize;
            // The last tile of a row or column may be cut. A width of 2.5 sprites gives three
            // columns with shares of 1, 1 and 0.5, and the same share cuts the texture region, so
            // nothing is squeezed.
            const Vector2 share = glm::min(tiles - tile, 1.0F);
            painter.DrawQuad(paint, {corner.x, corner.y, share.x * tileSize.x, share.y * tileSize.y},
                             {uv.x, uv.y, share.x * uv.width, share.y * uv.height}, m_Color);
        }
    }
}

} // namespace Trunel::Engine
