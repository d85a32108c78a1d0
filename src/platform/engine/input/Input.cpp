/*
 * Collects posted input and releases it one frame at a time. Posts wait in a queue; the first call
 * in a new frame makes them the current events and applies them to the held keys and buttons. Each
 * public function goes through InputState::Get, so it catches up before it reads or posts, and
 * what is posted during a frame shows in a later one.
 */
#include "platform/engine/input/Input.h"

#include "platform/engine/core/Host.h"
#include "platform/engine/core/Time.h"

#include <algorithm>
#include <set>

namespace Trunel::Engine {
namespace {

using InputKind = InputEvent::Kind;

/// Catches up with the frame on first use, so it is right whichever system asks first.
class InputState {
public:
    static InputState& Get()
    {
        InputState& state = Host::Service<InputState>();
        state.CatchUp();
        return state;
    }

    void Post(InputEvent event)
    {
        // Only moves carry a position; other events take the latest one posted, so a click knows
        // where it happened.
        if (event.What == InputKind::MouseMove)
            m_PostedPosition = event.Position;
        event.Position = m_PostedPosition;
        m_Posted.push_back(event);
    }

    bool Happened(InputKind what, MouseButton button, KeyCode key) const
    {
        // Mouse queries pass {} as the key and key queries {} as the button, which relies on
        // events posted without them holding the same defaults.
        return std::ranges::any_of(
            Events, [&](const InputEvent& e) { return e.What == what && e.Button == button && e.Key == key; });
    }

    std::vector<InputEvent> Events;
    Vector2 MousePosition{0};
    std::set<MouseButton> HeldButtons;
    std::set<KeyCode> HeldKeys;

private:
    void CatchUp()
    {
        // Last asked in frame 7 and now in 8, one frame has passed and the events are kept; asked
        // next in 11, three have passed and they are dropped after being applied. A second call in
        // the same frame changes nothing.
        const std::int64_t framesPassed = Time::GetFrameCount() - std::exchange(m_Frame, Time::GetFrameCount());
        if (framesPassed == 0)
            return;
        Events = std::exchange(m_Posted, {});
        // Copied once per frame, so moves posted later do not shift the position while the frame
        // runs.
        MousePosition = m_PostedPosition;
        // Applied in order even if the events are then dropped, or a missed release would leave a
        // key held. A press and release in one frame leave the key up, yet both queries report
        // them.
        for (const InputEvent& event : Events)
            Apply(event);
        // They belonged to a frame in which nobody looked.
        if (framesPassed > 1)
            Events.clear();
    }

    void Apply(const InputEvent& event)
    {
        // Sets make a repeated press harmless, and so is a release without a press.
        if (event.What == InputKind::MouseDown)
            HeldButtons.insert(event.Button);
        else if (event.What == InputKind::MouseUp)
            HeldButtons.erase(event.Button);
        else if (event.What == InputKind::KeyDown)
            HeldKeys.insert(event.Key);
        else if (event.What == InputKind::KeyUp)
            HeldKeys.erase(event.Key);
    }

    std::int64_t m_Frame = 0;
    std::vector<InputEvent> m_Posted;
    Vector2 m_PostedPosition{0};
};

} // namespace

Vector2 Input::GetMousePosition()
{
    return InputState::Get().MousePosition;
}

bool Input::IsMouseButtonHeld(MouseButton button)
{
    return InputState::Get().HeldButtons.contains(button);
}

bool Input::WasMouseButtonPressed(MouseButton button)
{
    return InputState::Get().Happened(InputKind::MouseDown, button, {});
}

bool Input::WasMouseButtonReleased(MouseButton button)
{
    return InputState::Get().Happened(InputKind::MouseUp, button, {});
}

float Input::GetWheelDelta()
{
    // Several wheel events in one frame add up.
    float delta = 0;
    for (const InputEvent& event : GetEvents())
        delta += event.WheelDelta;
    return delta;
}

bool Input::IsKeyHeld(KeyCode key)
{
    return InputState::Get().HeldKeys.contains(key);
}

bool Input::WasKeyPressed(KeyCode key)
{
    return InputState::Get().Happened(InputKind::KeyDown, {}, key);
}

bool Input::WasKeyReleased(KeyCode key)
{
    return InputState::Get().Happened(InputKind::KeyUp, {}, key);
}

std::span<const InputEvent> Input::GetEvents()
{
    // The span views the stored events, so it must not be kept past the frame: the next catch-up
    // replaces them.
    return InputState::Get().Events;
}

void Input::PostMouseMove(Vector2 position)
{
    InputState::Get().Post({.What = InputKind::MouseMove, .Position = position});
}

void Input::PostMouseButton(MouseButton button, bool isDown)
{
    InputState::Get().Post({.What = isDown ? InputKind::MouseDown : InputKind::MouseUp, .Button = button});
}

void Input::PostWheel(float delta)
{
    InputState::Get().Post({.What = InputKind::Wheel, .WheelDelta = delta});
}

void Input::PostKey(KeyCode key, bool isDown)
{
    InputState::Get().Post({.What = isDown ? InputKind::KeyDown : InputKind::KeyUp, .Key = key});
}

} // namespace Trunel::Engine
