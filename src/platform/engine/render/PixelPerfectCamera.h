#pragma once

#include "platform/base/Math.h"
#include "platform/engine/scene/Behaviour.h"

namespace Trunel::Engine {

/// Makes the orthographic camera of its object show each pixel of the art as a whole number of screen pixels, and
/// draw from the nearest whole screen pixel. It sets the camera's size whenever its settings or the screen change.
class PixelPerfectCamera final : public Behaviour {
public:
    /// The screen size at which a pixel of the art is one screen pixel; at twice that it is two, and so on.
    Vector2Int GetReferenceResolution() const { return m_ReferenceResolution; }
    void SetReferenceResolution(Vector2Int resolution);
    int GetAssetsPixelsPerUnit() const { return m_AssetsPixelsPerUnit; }
    void SetAssetsPixelsPerUnit(int pixelsPerUnit);

    void Describe(Fields& fields) override;

private:
    void OnCreate() override { FitCamera(); }
    void OnLateFrame() override;
    void FitCamera();

    Vector2Int m_ReferenceResolution{1280, 720};
    int m_AssetsPixelsPerUnit = 100;
    Vector2Int m_FittedScreen{0};
};

} // namespace Trunel::Engine
