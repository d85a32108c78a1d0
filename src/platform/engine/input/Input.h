#pragma once

#include "platform/base/Math.h"

#include <span>

namespace Trunel::Engine {

/// A key that stands for a character has its lower-case ASCII code: KeyCode{'w'}, KeyCode{'1'}.
enum class KeyCode {
    None = 0,
    Backspace = 8,
    Tab = 9,
    Return = 13,
    Escape = 27,
    Space = 32,
    Delete = 127,
    UpArrow = 273,
    DownArrow,
    RightArrow,
    LeftArrow,
};

/// A finger counts as the left button.
enum class MouseButton { Left, Right, Middle };

struct InputEvent {
    enum class Kind { MouseMove, MouseDown, MouseUp, Wheel, KeyDown, KeyUp };

    Kind What = Kind::MouseMove;
    /// Where the mouse was at the time.
    Vector2 Position{0};
    MouseButton Button = MouseButton::Left;
    KeyCode Key = KeyCode::None;
    float WheelDelta = 0;
};

/// The mouse and the keys, which stand still during a frame. Positions are screen points, from the bottom left.
class Input {
public:
    static Vector2 GetMousePosition();
    static bool IsMouseButtonHeld(MouseButton button);
    /// Since the last frame. A quick click is both pressed and released in one frame.
    static bool WasMouseButtonPressed(MouseButton button);
    static bool WasMouseButtonReleased(MouseButton button);
    /// Notches turned away from the player since the last frame.
    static float GetWheelDelta();

    static bool IsKeyHeld(KeyCode key);
    static bool WasKeyPressed(KeyCode key);
    static bool WasKeyReleased(KeyCode key);

    /// All that happened since the last frame, in order. Valid for the rest of this frame.
    static std::span<const InputEvent> GetEvents();

    // For the window, and for tests. What is posted takes effect in the next frame.
    static void PostMouseMove(Vector2 position);
    static void PostMouseButton(MouseButton button, bool isDown);
    static void PostWheel(float delta);
    static void PostKey(KeyCode key, bool isDown);
};

} // namespace Trunel::Engine
