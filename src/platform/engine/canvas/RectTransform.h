#pragma once

#include "platform/engine/scene/Transform.h"

namespace Trunel::Engine {

/// Places an element on a canvas. Its bottom left and top right corners are each an offset from an anchor, which is a
/// fraction of the parent's rectangle. By default it fills its parent. Position, rotation and scale play no part.
class RectTransform final : public Transform {
public:
    Vector2 GetOffsetMin() const { return m_OffsetMin; }
    Vector2 GetOffsetMax() const { return m_OffsetMax; }
    void SetOffsetMax(Vector2 offset) { m_OffsetMax = offset; }

    /// In the units of its canvas, from the bottom left of the screen.
    Rect GetRect() const;

    void Describe(Fields& fields) override;

private:
    Vector2 m_AnchorMin{0};
    Vector2 m_AnchorMax{1};
    Vector2 m_OffsetMin{0};
    Vector2 m_OffsetMax{0};
};

} // namespace Trunel::Engine
