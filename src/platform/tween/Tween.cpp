/*
 * Turns elapsed seconds into shown values and callbacks. Advance kills a tween whose target is
 * gone, scales the seconds and gives MoveTo a position, which is split into finished loops and a
 * remainder, shown by way of Show and GetEased, and then announced by Notify. A callback may
 * rewind or kill the tween in the middle of a step; both change m_Run, and a step that finds
 * another number there stops.
 */
#include "platform/tween/Tween.h"

#include "platform/engine/core/Console.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

namespace Trunel::Tweens {
namespace {

/// Keeps a frame short when it spans very many tiny loops.
constexpr double MostLoopsPerStep = 256;

} // namespace

// A negative duration or NaN fails the comparison and becomes 0, while an infinite one is cut to
// the largest float.
Tween::Tween(float duration, Engine::Object* target)
    : m_Duration(duration > 0 ? std::min(duration, std::numeric_limits<float>::max()) : 0), m_Target(target)
{
}

void Tween::SetEase(Ease ease)
{
    m_Ease = ease;
    // GetEased prefers a curve, so one left here would hide the new ease.
    m_EaseCurve.reset();
}

void Tween::SetEaseCurve(const Engine::FloatCurve& curve)
{
    m_EaseCurve = std::make_unique<Engine::FloatCurve>(curve);
}

void Tween::SetLoops(int count, LoopType type)
{
    if (m_IsInSequence)
        throw std::logic_error("The loops of a tween in a sequence cannot change.");
    m_Loops = count < 0 ? Forever : std::max(count, 1);
    m_LoopType = type;
}

void Tween::SetCallback(TweenEvent event, Callback callback)
{
    const auto index = static_cast<std::size_t>(event);
    if (index >= EventCount)
        throw std::out_of_range("There is no such tween event.");
    if (m_IsKilled)
        return;
    // An empty callback is stored as null, which Notify passes over.
    GetCallbacks().OfEvent[index] = callback ? std::make_shared<Callback>(std::move(callback)) : nullptr;
    m_Heard |= 1U << index;
}

void Tween::AddOwnerKillCallback(Callback callback)
{
    // One owner must not silence another: a tween may be on the books of several, or several times on one.
    if (!m_IsKilled && callback)
        GetCallbacks().OfOwners.push_back(std::move(callback));
}

Tween::Callbacks& Tween::GetCallbacks()
{
    if (!m_Callbacks)
        m_Callbacks = std::make_unique<Callbacks>();
    return *m_Callbacks;
}

void Tween::Pause()
{
    m_IsPaused = true;
    // Makes the next step after a resume announce Play again.
    m_IsPlayAnnounced = false;
}

void Tween::Rewind()
{
    if (m_IsKilled || m_IsInSequence)
        return;
    Pause();
    // Already at the start, so there is nothing to show or announce, though the tween is now
    // paused.
    if (m_Position == 0 && !m_IsComplete)
        return;
    // m_IsBegun stays set, so a replay keeps the start values that were read the first time.
    ++m_Run;
    m_Position = 0;
    m_FinishedLoops = 0;
    m_IsComplete = false;
    Show(0, 0);
    Notify(TweenEvent::Rewind);
}

void Tween::Kill()
{
    // A kill from within one of the callbacks below returns here, so each is told only once.
    if (std::exchange(m_IsKilled, true))
        return;
    ++m_Run;
    OnKilled();
    // The owners' books are closed by the time the kill callback looks at them.
    NotifyOwners();
    Notify(TweenEvent::Kill);
    // A callback often holds its own tween.
    m_Heard = 0;
    // Notify uses m_Callbacks without a check, so m_Heard has to be cleared before this.
    m_Callbacks.reset();
}

void Tween::Advance(float seconds)
{
    if (HasLostTarget())
        Kill();
    if (!IsPlaying())
        return;
    // The Play callback may itself pause the tween, which leaves m_Run as it was, so IsPlaying is
    // asked again.
    if (!std::exchange(m_IsPlayAnnounced, true) && !(Notify(TweenEvent::Play) && IsPlaying()))
        return;
    // The cap keeps an infinite scale from turning a frame of zero seconds into NaN.
    const double step = static_cast<double>(seconds) * std::min(m_TimeScale, std::numeric_limits<float>::max());
    // A tween without duration has to complete even when no time has passed.
    if (step > 0 || m_Duration == 0)
        MoveTo(m_Position + (step > 0 ? step : 0));
}

void Tween::MoveTo(double position)
{
    if (!std::exchange(m_IsBegun, true))
        Begin();

    const std::uint32_t run = m_Run;
    const double loopsBefore = m_FinishedLoops;
    const double total = GetTotalDuration();
    m_IsComplete = position >= total;
    m_Position = std::clamp(position, 0.0, total);
    const double loops = m_IsComplete ? std::abs(m_Loops) : m_Position > 0 ? m_Position / m_Duration : 0;
    m_FinishedLoops = std::floor(loops);
    // With a duration of 2 and three loops, going from position 1 to 5 gives 2.5 loops, so two
    // have ended. Loops 0 and 1 are shown at their ends, then loop 2 at 0.5.
    const int ended = static_cast<int>(std::clamp(m_FinishedLoops - loopsBefore, 0.0, MostLoopsPerStep));

    // Every loop is shown at its end, where the members of a sequence complete.
    for (int i = ended; i > 0 && run == m_Run; --i)
        Show(m_FinishedLoops - i, 1);
    // Skipped when the tween has just completed, as the loop above has shown the last end already.
    if (run == m_Run && !(m_IsComplete && ended > 0))
        m_IsComplete ? Show(m_FinishedLoops - 1, 1) : Show(m_FinishedLoops, loops - m_FinishedLoops);

    bool goesOn = run == m_Run && Notify(TweenEvent::Update);
    for (int i = 0; i < ended && goesOn; ++i)
        goesOn = Notify(TweenEvent::StepComplete);
    if (goesOn && m_IsComplete && Notify(TweenEvent::Complete) && m_IsAutoKill && !m_IsInSequence)
        Kill();
}

void Tween::Show(double loop, double time)
{
    // Odd loops run backwards: loop 1 at time 0.25 is eased as 0.75.
    const bool isReturning = m_LoopType == LoopType::BackAndForth && std::fmod(loop, 2) != 0;
    Apply(GetEased(isReturning ? 1 - time : time), m_LoopType == LoopType::Incremental ? loop : 0);
}

double Tween::GetEased(double time) const
{
    if (m_EaseCurve)
        return m_EaseCurve->Evaluate(static_cast<float>(time));
    switch (m_Ease) {
    case Ease::InQuad: return time * time;
    case Ease::OutQuad: return time * (2 - time);
    // Two parabolas that meet at 0.5: a time of 0.25 gives 0.125, and 0.75 gives 0.875.
    case Ease::InOutQuad: return time < 0.5 ? 2 * time * time : 1 - 2 * (1 - time) * (1 - time);
    default: return time;
    }
}

double Tween::GetTotalDuration() const
{
    // Without a duration even an endless tween has a total of 0, and so completes at its first
    // step.
    return m_Loops == Forever && m_Duration > 0 ? std::numeric_limits<double>::infinity()
                                                : m_Duration * std::abs(m_Loops);
}

/// False when the callback has rewound or killed the tween.
bool Tween::Notify(TweenEvent event)
{
    const auto index = static_cast<std::size_t>(event);
    if ((m_Heard & (1U << index)) == 0)
        return true;
    const std::uint32_t run = m_Run;
    // The local pointer keeps the callback alive if it replaces itself or kills the tween.
    if (const std::shared_ptr<const Callback> callback = m_Callbacks->OfEvent[index])
        Engine::Guarded(*callback);
    return run == m_Run;
}

void Tween::NotifyOwners()
{
    if (!m_Callbacks)
        return;
    // A killed tween takes no new owners, so the list stays as it is while they are told.
    for (const Callback& callback : std::exchange(m_Callbacks->OfOwners, {}))
        Engine::Guarded(callback);
}

} // namespace Trunel::Tweens
