#pragma once

#include "platform/base/Event.h"
#include "platform/uikit/touch/EventContext.h"

#include <span>

namespace Trunel::UiKit {

/// Turns the pointer into the touch events and clicks of elements.
class TouchRouter {
public:
    /// Routes what the player did since the last frame, and then what was injected before this call.
    void Update();
    void Inject(Vector2 screenPoint, bool isPressed) { m_Injected.push_back({screenPoint, isPressed}); }

private:
    using Touch = EventContext::Touch;
    using Path = std::vector<Engine::Handle<Element>>;
    using TouchEvent = Event<EventContext&> Element::*;

    struct Sample {
        Vector2 ScreenPoint;
        bool IsPressed;
    };

    static void Route(Touch& touch, Sample sample);
    static void Click(Touch& touch, Vector2 position, const Path& released);
    /// Up the path until a handler stops it, and then to the captors that it has not reached.
    static void Dispatch(TouchEvent event, Touch& touch, Vector2 position,
                         std::span<const Engine::Handle<Element>> path, const Path& captors);

    // Injected input is a finger of its own, so that a handler can pass on the very touch it is handling.
    Touch m_Pointer;
    Touch m_InjectedTouch;
    std::vector<Sample> m_Injected;
};

} // namespace Trunel::UiKit
