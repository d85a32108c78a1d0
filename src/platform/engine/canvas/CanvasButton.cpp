/*
 * Turns the frame's left button events into clicks, remembering between frames whether the press
 * began inside.
 */
#include "platform/engine/canvas/CanvasButton.h"

#include "platform/engine/input/Input.h"

namespace Trunel::Engine {

void CanvasButton::OnFrame()
{
    for (const InputEvent& event : Input::GetEvents()) {
        // Asked again for each event, since a Clicked handler may disable the button halfway
        // through the list.
        if (event.Button != MouseButton::Left || !IsActiveAndEnabled())
            continue;
        if (event.What == InputEvent::Kind::MouseDown) {
            m_IsPressed = GetScreenRect().Contains(event.Position);
        } else if (event.What == InputEvent::Kind::MouseUp) {
            if (std::exchange(m_IsPressed, false) && GetScreenRect().Contains(event.Position))
                Clicked.Raise();
        }
    }
}

} // namespace Trunel::Engine
