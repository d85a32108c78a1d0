#pragma once

#include "platform/base/Event.h"
#include "platform/engine/canvas/CanvasImage.h"

namespace Trunel::Engine {

/// An image that can be clicked.
class CanvasButton final : public CanvasImage {
public:
    /// The left mouse button went down and came up again within the rectangle.
    Event<> Clicked;

private:
    void OnDisable() override { m_IsPressed = false; }
    void OnFrame() override;

    bool m_IsPressed = false;
};

} // namespace Trunel::Engine
