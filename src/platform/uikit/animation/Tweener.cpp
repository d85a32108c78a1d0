/*
 * Animates a property of an element between two pairs of numbers. Apply blends the pair for each
 * step and SetProperty picks the setter. The element is held by a handle, and until SetTarget has
 * been called the tween runs without writing anything.
 */
#include "platform/uikit/animation/Tweener.h"

#include "platform/tween/Animate.h"

namespace Trunel::UiKit {
namespace {

// Properties of one number take it from x, even Y and Height. The other half is read from the
// element at each write, so tweens of X and Y can run side by side.
void SetProperty(Element& element, TweenProperty property, Vector2 value)
{
    switch (property) {
    case TweenProperty::X: return element.SetPosition({value.x, element.GetPosition().y});
    case TweenProperty::Y: return element.SetPosition({element.GetPosition().x, value.x});
    case TweenProperty::Position: return element.SetPosition(value);
    case TweenProperty::Width: return element.SetSize({value.x, element.GetSize().y});
    case TweenProperty::Height: return element.SetSize({element.GetSize().x, value.x});
    case TweenProperty::Size: return element.SetSize(value);
    case TweenProperty::ScaleX: return element.SetScale({value.x, element.GetScale().y});
    case TweenProperty::ScaleY: return element.SetScale({element.GetScale().x, value.x});
    case TweenProperty::Scale: return element.SetScale(value);
    case TweenProperty::Rotation: return element.SetRotation(value.x);
    case TweenProperty::Alpha: return element.SetAlpha(value.x);
    }
}

} // namespace

std::shared_ptr<Tweener> Tweener::To(Vector2 from, Vector2 to, float duration)
{
    return Tweens::Scheduler::Start<Tweener>(from, to, duration);
}

std::shared_ptr<Tweener> Tweener::Resize(Element& element, Vector2 size, float duration)
{
    // The start size is read now and not at the first step, so later changes to the element do not
    // move it.
    std::shared_ptr<Tweener> tweener = To(element.GetSize(), size, duration);
    tweener->SetTarget(element, TweenProperty::Size);
    return tweener;
}

void Tweener::SetTarget(Element& element, TweenProperty property)
{
    m_Element = element;
    m_Property = property;
}

void Tweener::Apply(double share, double laps)
{
    // Finished laps are added to the share: 0.5 after two incremental loops blends at 2.5.
    if (Element* element = m_Element.Get())
        SetProperty(*element, m_Property, Tweens::Blend(m_From, m_To, static_cast<float>(share + laps)));
}

} // namespace Trunel::UiKit
