#pragma once

#include "platform/base/Math.h"
#include "platform/engine/scene/Behaviour.h"

namespace Trunel::Engine {

class Painter;

/// The root of the engine's own UI: it covers the screen, over everything else, and draws the elements below it in
/// the order of the hierarchy. Its units are the pixels of a reference resolution, scaled to the screen.
class Canvas final : public Behaviour {
public:
    Canvas();

    /// The canvas that an object is on; null when there is none.
    static Canvas* Of(const SceneObject& object);
    /// Draws every running canvas, oldest first, with a painter in pixels from the top left.
    static void DrawAll(Painter& painter);

    Vector2 GetReferenceResolution() const { return m_ReferenceResolution; }
    void SetReferenceResolution(Vector2 resolution) { m_ReferenceResolution = resolution; }
    /// 0 keeps the canvas as wide as the reference, and 1 as high.
    void SetMatchWidthOrHeight(float match) { m_MatchWidthOrHeight = match; }

    /// Screen pixels for each unit.
    float GetScaleFactor() const;
    Vector2 GetSize() const;

    void Describe(Fields& fields) override;

private:
    Vector2 m_ReferenceResolution{1280, 720};
    float m_MatchWidthOrHeight = 0;
};

} // namespace Trunel::Engine
