/*
 * Turns mouse and injected samples into begin, move, end and click events. Each sample is
 * hit-tested, the element found and its parents become the path, and the state kept in the touch
 * decides which event goes up that path. After an end event, the elements recorded at the
 * beginning are compared with the path of the release to find who is clicked.
 */
#include "platform/uikit/touch/TouchRouter.h"

#include "platform/engine/core/Console.h"
#include "platform/engine/input/Input.h"
#include "platform/uikit/elements/Container.h"
#include "platform/uikit/stage/Stage.h"

namespace Trunel::UiKit {

Element* EventContext::GetSender() const
{
    return m_Sender.Get();
}

Element* EventContext::GetInitiator() const
{
    return m_Initiator.Get();
}

void TouchRouter::Update()
{
    using Kind = Engine::InputEvent::Kind;
    // Taken out first, because handlers may inject while the events are routed; what they add
    // waits for the next call.
    const std::vector<Sample> injected = std::exchange(m_Injected, {});
    for (const Engine::InputEvent& event : Engine::Input::GetEvents()) {
        const bool isButton = event.What == Kind::MouseDown || event.What == Kind::MouseUp;
        if (isButton && event.Button == Engine::MouseButton::Left)
            Route(m_Pointer, {event.Position, event.What == Kind::MouseDown});
        else if (event.What == Kind::MouseMove && m_Pointer.IsDown)
            Route(m_Pointer, {event.Position, true});
    }
    for (const Sample& sample : injected)
        Route(m_InjectedTouch, sample);
}

void TouchRouter::Route(Touch& touch, Sample sample)
{
    const Vector2 position = Stage::FlipY(sample.ScreenPoint);
    Path path;
    for (Element* element = Stage::Get().HitTest(position); element; element = element->GetParent())
        path.emplace_back(element);

    if (sample.IsPressed && !touch.IsDown) {
        // Starts afresh with no captors. A touch that hits nothing still counts as down, with an
        // empty path.
        touch = {true, path, {}};
        Dispatch(&Element::OnTouchBegin, touch, position, path, {});
    } else if (sample.IsPressed) {
        // The captors are copied, since a handler that calls CaptureTouch adds to the list in the
        // touch.
        Dispatch(&Element::OnTouchMove, touch, position, path, Path(touch.Captors));
    } else if (std::exchange(touch.IsDown, false)) {
        Dispatch(&Element::OnTouchEnd, touch, position, path, Path(touch.Captors));
        Click(touch, position, path);
    }
}

void TouchRouter::Click(Touch& touch, Vector2 position, const Path& released)
{
    // The click goes to the innermost element on which the touch both began and ended.
    const auto clicked = std::ranges::find_if(released, [&](Engine::Handle<Element> element) {
        return element && std::ranges::count(touch.Pressed, element) > 0;
    });
    // If a touch goes down on A and up on B, both children of P, this path starts at P. It is
    // empty after CancelClick, which leaves nothing to match, and then no sound is played and no
    // handler called.
    const std::span path(clicked, released.end());
    const auto sounding = std::ranges::find_if(
        path, [](Engine::Handle<Element> element) { return element && !element->GetClickSound().empty(); });
    if (sounding != path.end())
        Stage::Get().PlaySound((*sounding)->GetClickSound());
    Dispatch(&Element::OnClick, touch, position, path, {});
}

void TouchRouter::Dispatch(TouchEvent event, Touch& touch, Vector2 position,
                           std::span<const Engine::Handle<Element>> path, const Path& captors)
{
    EventContext context(touch, position);
    context.m_Initiator = path.empty() ? nullptr : path.front();
    Path reached;
    const auto deliver = [&](Engine::Handle<Element> element) {
        // An earlier handler may have destroyed the element, and a captor may be on the path as
        // well or be listed twice.
        if (!element || std::ranges::count(reached, element) > 0)
            return;
        reached.push_back(element);
        context.m_Sender = element;
        ((*element).*event).ForEachHandler([&](const auto& handler) { Engine::Guarded([&] { handler(context); }); });
    };

    for (const Engine::Handle<Element> element : path) {
        if (!context.m_IsStopped)
            deliver(element);
    }
    std::ranges::for_each(captors, deliver);
}

} // namespace Trunel::UiKit
