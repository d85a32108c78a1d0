/*
 * Drives the live tweens from the host's animation phase. Each step advances the tweens that were
 * there when it began, and drops killed ones and those that a sequence has taken over, since the
 * sequence moves them itself.
 */
#include "platform/tween/Scheduler.h"

#include "platform/engine/core/Console.h"
#include "platform/engine/core/Time.h"

namespace Trunel::Tweens {

Scheduler::Scheduler()
{
    Engine::Host::Get().On(Engine::FramePhase::Animation).Add(m_Lifetime, [this] { Step(); });
}

Scheduler::~Scheduler()
{
    for (const std::shared_ptr<Tween>& tween : std::exchange(m_Tweens, {}))
        tween->Kill();
}

void Scheduler::Step()
{
    const float seconds = Engine::Time::GetDeltaTime();
    const auto isDropped = [](const Tween& tween) { return tween.m_IsKilled || tween.m_IsInSequence; };
    bool hasDropped = false;
    // By index, since callbacks start more.
    for (std::size_t i = 0, count = m_Tweens.size(); i < count; ++i) {
        Tween& tween = *m_Tweens[i];
        if (!isDropped(tween))
            Engine::Guarded([&] { tween.Advance(seconds); });
        hasDropped |= isDropped(tween);
    }
    // Removal waits until the loop is over, so that the indices hold. The rest keep their order,
    // oldest first.
    if (hasDropped)
        std::erase_if(m_Tweens, [&](const std::shared_ptr<Tween>& tween) { return isDropped(*tween); });
}

} // namespace Trunel::Tweens
