#pragma once

#include "platform/base/Math.h"
#include "platform/engine/core/Handle.h"

#include <vector>

namespace Trunel::UiKit {

class Element;

/// A touch event on its way from the element that was hit up through its parents. It is valid only during the call.
class EventContext {
public:
    /// What lasts from one event of a finger to the next.
    struct Touch {
        bool IsDown = false;
        /// The element on which it began, and its parents.
        std::vector<Engine::Handle<Element>> Pressed;
        std::vector<Engine::Handle<Element>> Captors;
    };

    EventContext(Touch& touch, Vector2 position) : m_Touch(touch), m_Position(position) {}

    /// The element whose handlers are being called, and the one that was hit. Either may be null by now.
    Element* GetSender() const;
    Element* GetInitiator() const;

    /// In global coordinates.
    Vector2 GetPosition() const { return m_Position; }
    float GetX() const { return m_Position.x; }
    float GetY() const { return m_Position.y; }

    /// The sender's parents do not get this event.
    void StopPropagation() { m_IsStopped = true; }
    /// The sender gets the moves and the end of this touch wherever the finger goes.
    void CaptureTouch() { m_Touch.Captors.push_back(m_Sender); }
    /// This touch ends without a click.
    void CancelClick() { m_Touch.Pressed.clear(); }

    const Lifetime& GetLifetime() const { return m_Lifetime; }

private:
    friend class TouchRouter;

    Touch& m_Touch;
    Vector2 m_Position;
    Engine::Handle<Element> m_Sender;
    Engine::Handle<Element> m_Initiator;
    bool m_IsStopped = false;
    Lifetime m_Lifetime;
};

} // namespace Trunel::UiKit
