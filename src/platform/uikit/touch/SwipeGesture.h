#pragma once

#include "platform/uikit/elements/Element.h"

namespace Trunel::UiKit {

/// Recognises a finger that is drawn across an element. Distances are in the element's local units. The gesture goes
/// with its element, or when it is destroyed.
class SwipeGesture final : public Engine::Component {
public:
    static SwipeGesture& Attach(Element& host);

    /// How far the finger has come since it went down.
    Vector2 GetOffset() const { return m_Offset; }
    /// How far it has come since the last notification.
    Vector2 GetDelta() const { return m_Delta; }

    bool IsEnabled() const { return m_IsEnabled; }
    void SetEnabled(bool isEnabled);
    /// A touch becomes a swipe, and stops being a click, once it has moved this far.
    float GetBeginDistance() const { return m_BeginDistance; }
    void SetBeginDistance(float distance) { m_BeginDistance = distance; }
    float GetActionDistance() const { return m_ActionDistance; }
    void SetActionDistance(float distance) { m_ActionDistance = distance; }

    Event<EventContext&> OnBegin;
    Event<EventContext&> OnMove;
    Event<EventContext&> OnEnd;
    /// After OnEnd, for a swipe that went at least the action distance.
    Event<EventContext&> OnAction;

private:
    enum class State { Idle, Touched, Swiping };

    void OnTouchBegin(EventContext& context);
    void OnTouchMove(EventContext& context);
    void OnTouchEnd(EventContext& context);
    void Follow(const EventContext& context);

    State m_State = State::Idle;
    /// In global coordinates, so that the element may move with the finger.
    Vector2 m_Start;
    Vector2 m_Offset;
    Vector2 m_Delta;
    bool m_IsEnabled = true;
    float m_BeginDistance = 10;
    float m_ActionDistance = 100;
};

} // namespace Trunel::UiKit
