#pragma once

#include "platform/base/Math.h"
#include "platform/tween/Scheduler.h"

namespace Trunel::Tweens {

/// The value `share` of the way from one to the other. It goes on beyond both.
template <class T>
T Blend(T from, T to, float share)
{
    return share == 1 ? to : from + (to - from) * share;
}
Color Blend(Color from, Color to, float share);
/// By the shortest way.
Quaternion Blend(Quaternion from, Quaternion to, float share);

/// Tweens one property of an engine object. `Aim` gives the end value for the start value.
template <class Target, class Getter, class Setter, class Aim>
class PropertyTween final : public Tween {
public:
    PropertyTween(Target& target, Getter get, Setter set, Aim aim, float duration)
        : Tween(duration, &target),
          m_Object(target),
          m_Set(std::move(set)),
          m_Get(std::move(get)),
          m_Aim(std::move(aim))
    {
    }

private:
    using Property = std::remove_cvref_t<std::invoke_result_t<Getter, Target&>>;

    void Begin() override
    {
        if (Target* object = m_Object.Get()) {
            m_From = std::invoke(m_Get, *object);
            m_To = m_Aim(m_From);
        }
    }

    void Apply(double share, double laps) override
    {
        if (Target* object = m_Object.Get())
            std::invoke(m_Set, *object, Blend(m_From, m_To, static_cast<float>(share + laps)));
    }

    Engine::Handle<Target> m_Object;
    Property m_From{};
    Property m_To{};
    Setter m_Set;
    Getter m_Get;
    Aim m_Aim;
};

/// Takes a float, vector, rotation or colour of an engine object from wherever it is at the first step to `end`,
/// which is a value or a function of the start value:
///
///     Animate(renderer, &SpriteRenderer::GetColor, &SpriteRenderer::SetColor, Color{1, 0, 0, 1}, 0.5F);
template <class Target, class Getter, class Setter, class End>
std::shared_ptr<Tween> Animate(Target& target, Getter get, Setter set, End end, float duration)
{
    if constexpr (std::invocable<End, std::invoke_result_t<Getter, Target&>>)
        return Scheduler::Start<PropertyTween<Target, Getter, Setter, End>>(target, get, set, end, duration);
    else
        return Animate(target, get, set, [end](const End&) { return end; }, duration);
}

/// Hands each step's value to `set`. It has no target, so it runs until it completes or is killed.
std::shared_ptr<Tween> AnimateFloat(float from, float to, float duration, std::function<void(float)> set);

} // namespace Trunel::Tweens
