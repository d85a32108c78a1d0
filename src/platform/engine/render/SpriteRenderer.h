#pragma once

#include "platform/engine/render/Renderer.h"
#include "platform/engine/render/Sprite.h"

#include <optional>

namespace Trunel::Engine {

/// How a sprite fills a size other than its own.
enum class SpriteDrawMode { Stretched, Tiled };

/// Draws a sprite with its pivot on the object's origin. It needs no material.
class SpriteRenderer final : public Renderer {
public:
    const std::shared_ptr<Sprite>& GetSprite() const { return m_Sprite; }
    void SetSprite(std::shared_ptr<Sprite> sprite) { m_Sprite = std::move(sprite); }
    Color GetColor() const { return m_Color; }
    void SetColor(Color color) { m_Color = color; }
    bool IsFlipX() const { return m_IsFlipX; }
    void SetFlipX(bool isFlipped) { m_IsFlipX = isFlipped; }

    /// The size that is drawn: the sprite's own until one is set.
    Vector2 GetSize() const;
    void SetSize(Vector2 size) { m_Size = size; }
    void SetDrawMode(SpriteDrawMode mode) { m_DrawMode = mode; }

    void Describe(Fields& fields) override;
    void Draw(Painter& painter) override;

private:
    std::shared_ptr<Sprite> m_Sprite;
    Color m_Color;
    bool m_IsFlipX = false;
    std::optional<Vector2> m_Size;
    SpriteDrawMode m_DrawMode = SpriteDrawMode::Stretched;
};

} // namespace Trunel::Engine
