/*
 * Tweens a bare number through a setter, and blends colours and rotations. FloatTween hands its
 * setter one blended value for each step, and lets go of it when killed, even if somebody still
 * holds the tween.
 */
#include "platform/tween/Animate.h"

#include "platform/engine/core/Console.h"

namespace Trunel::Tweens {
namespace {

class FloatTween final : public Tween {
public:
    FloatTween(float from, float to, float duration, std::function<void(float)> set)
        : Tween(duration), m_From(from), m_To(to), m_Set(std::make_shared<std::function<void(float)>>(std::move(set)))
    {
    }

private:
    // Laps add whole distances: from 0 to 10, a share of 0.5 and 2 laps give 25.
    void Apply(double share, double laps) override
    {
        // Held, since the setter may kill the tween.
        if (const auto set = m_Set; set && *set)
            Engine::Guarded([&] { (*set)(Blend(m_From, m_To, static_cast<float>(share + laps))); });
    }

    void OnKilled() override { m_Set.reset(); }

    float m_From;
    float m_To;
    std::shared_ptr<const std::function<void(float)>> m_Set;
};

} // namespace

Color Blend(Color from, Color to, float share)
{
    return {Blend(from.r, to.r, share), Blend(from.g, to.g, share), Blend(from.b, to.b, share),
            Blend(from.a, to.a, share)};
}

Quaternion Blend(Quaternion from, Quaternion to, float share)
{
    // The interpolation needs unit quaternions, but at exactly 1 the end value is returned as it
    // is, neither rounded nor normalised.
    return share == 1 ? to : glm::slerp(glm::normalize(from), glm::normalize(to), share);
}

std::shared_ptr<Tween> AnimateFloat(float from, float to, float duration, std::function<void(float)> set)
{
    return Scheduler::Start<FloatTween>(from, to, duration, std::move(set));
}

} // namespace Trunel::Tweens
