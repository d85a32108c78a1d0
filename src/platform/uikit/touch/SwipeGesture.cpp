/*
 * Follows one touch on its host through the host's touch events and raises swipe events from it.
 * The state goes from Idle to Touched when the touch begins, to Swiping once the offset reaches
 * the begin distance, and back to Idle at the end, so a touch that stays short raises nothing.
 */
#include "platform/uikit/touch/SwipeGesture.h"

#include "platform/engine/scene/SceneObject.h"

namespace Trunel::UiKit {

SwipeGesture& SwipeGesture::Attach(Element& host)
{
    auto& gesture = host.GetSceneObject().AddComponent<SwipeGesture>();
    host.OnTouchBegin.Add(gesture.GetLifetime(), std::bind_front(&SwipeGesture::OnTouchBegin, &gesture));
    host.OnTouchMove.Add(gesture.GetLifetime(), std::bind_front(&SwipeGesture::OnTouchMove, &gesture));
    host.OnTouchEnd.Add(gesture.GetLifetime(), std::bind_front(&SwipeGesture::OnTouchEnd, &gesture));
    return gesture;
}

void SwipeGesture::SetEnabled(bool isEnabled)
{
    m_IsEnabled = isEnabled;
    if (!isEnabled)
        m_State = State::Idle;
}

void SwipeGesture::OnTouchBegin(EventContext& context)
{
    if (!m_IsEnabled)
        return;
    m_State = State::Touched;
    m_Start = context.GetPosition();
    m_Offset = m_Delta = {};
    context.CaptureTouch();
}

void SwipeGesture::OnTouchMove(EventContext& context)
{
    if (m_State == State::Idle)
        return;
    Follow(context);
    if (m_State == State::Touched && glm::length(m_Offset) >= m_BeginDistance) {
        m_State = State::Swiping;
        // The first delta covers the whole way so far: after moves to 6 and then 12 units with a
        // begin distance of 10, it is 12 and not 6.
        m_Delta = m_Offset;
        context.CancelClick();
        OnBegin.Raise(context);
    }
    // Tested afresh, because a handler of OnBegin may have disabled or destroyed the gesture.
    if (m_State == State::Swiping && !IsDestroyed())
        OnMove.Raise(context);
}

void SwipeGesture::OnTouchEnd(EventContext& context)
{
    if (std::exchange(m_State, State::Idle) != State::Swiping)
        return;
    Follow(context);
    OnEnd.Raise(context);
    if (!IsDestroyed() && glm::length(m_Offset) >= m_ActionDistance)
        OnAction.Raise(context);
}

void SwipeGesture::Follow(const EventContext& context)
{
    const Element* host = context.GetSender();
    if (!host)
        return;
    const Vector2 offset = host->GlobalToLocal(context.GetPosition()) - host->GlobalToLocal(m_Start);
    m_Delta = offset - m_Offset;
    m_Offset = offset;
}

} // namespace Trunel::UiKit
