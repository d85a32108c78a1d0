#pragma once

#include "platform/tween/Tween.h"
#include "platform/uikit/elements/Element.h"
#include "platform/uikit/package/Definitions.h"

namespace Trunel::UiKit {

/// A tween between two pairs of numbers, which it writes to a property of an element once it has been given one.
class Tweener final : public Tweens::Tween {
public:
    static std::shared_ptr<Tweener> To(Vector2 from, Vector2 to, float duration);
    /// Takes the element from its present size to that one.
    static std::shared_ptr<Tweener> Resize(Element& element, Vector2 size, float duration);

    Tweener(Vector2 from, Vector2 to, float duration) : Tween(duration), m_From(from), m_To(to) {}

    /// The tween is killed with the element.
    void SetTarget(Element& element, TweenProperty property);

private:
    void Apply(double share, double laps) override;
    bool HasLostTarget() const override { return m_Element.GetId() != 0 && !m_Element; }

    Vector2 m_From;
    Vector2 m_To;
    Engine::Handle<Element> m_Element;
    TweenProperty m_Property = TweenProperty::Position;
};

} // namespace Trunel::UiKit
