#pragma once

#include "platform/engine/canvas/RectTransform.h"
#include "platform/engine/scene/Behaviour.h"

namespace Trunel::Engine {

class Painter;

/// Base of what a canvas shows.
class CanvasElement : public Behaviour {
public:
    /// Throws std::logic_error when the scene object has a plain transform.
    RectTransform& GetRectTransform() const;
    /// In screen points. Empty for an element that is on no canvas.
    Rect GetScreenRect() const;

    Color GetColor() const { return m_Color; }
    void SetColor(Color color) { m_Color = color; }

    void Describe(Fields& fields) override;

private:
    friend class Canvas;

    /// The painter and `area` are in pixels from the top left, of which `scale` make a unit of the canvas.
    virtual void Draw(Painter& painter, Rect area, float scale) = 0;

    Color m_Color;
};

} // namespace Trunel::Engine
