#pragma once

#include "platform/engine/canvas/CanvasElement.h"
#include "platform/engine/render/Sprite.h"

namespace Trunel::Engine {

/// Fills its rectangle with a sprite, or without one with its plain colour.
class CanvasImage : public CanvasElement {
public:
    const std::shared_ptr<Sprite>& GetSprite() const { return m_Sprite; }
    void SetSprite(std::shared_ptr<Sprite> sprite) { m_Sprite = std::move(sprite); }

    void Describe(Fields& fields) override;

private:
    void Draw(Painter& painter, Rect area, float scale) override;

    std::shared_ptr<Sprite> m_Sprite;
};

} // namespace Trunel::Engine
