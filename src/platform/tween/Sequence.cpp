/*
 * Plays tweens on a common time line. Insert gives each a start and an end and takes it from the
 * scheduler through m_IsInSequence; from then on Apply turns the sequence's own progress into a
 * time, and MoveMember brings the members to it. Members can be added only until the sequence
 * begins, is killed or joins another, which also rules out cycles.
 */
#include "platform/tween/Sequence.h"

#include "platform/tween/Scheduler.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace Trunel::Tweens {
namespace {

/// Stepping recurses into inner sequences.
constexpr int DeepestNesting = 64;

} // namespace

std::shared_ptr<Sequence> Sequence::Create()
{
    return Scheduler::Start<Sequence>();
}

Sequence::Sequence() : Tween(0)
{
    SetEase(Ease::Linear);
}

void Sequence::Insert(float time, const std::shared_ptr<Tween>& tween)
{
    const auto isFresh = [](const Tween& t) { return !t.m_IsBegun && !t.m_IsKilled && !t.m_IsInSequence; };
    if (!tween || tween.get() == this || !isFresh(*tween) || !isFresh(*this))
        throw std::logic_error("Only a new tween can be put into a sequence, and only into a new one.");
    const double start = std::max(time, 0.0F);
    const double end = start + tween->GetTotalDuration();
    if (!std::isfinite(end))
        throw std::logic_error("A tween in a sequence must come to an end.");
    if (const auto* inner = dynamic_cast<const Sequence*>(tween.get())) {
        if (inner->m_Depth == DeepestNesting)
            throw std::logic_error("Sequences are nested too deeply.");
        m_Depth = std::max(m_Depth, inner->m_Depth + 1);
    }

    tween->m_IsInSequence = true;
    // Equal starts keep the order of insertion, so the later one writes last when time runs
    // forwards.
    m_Members.insert(std::ranges::upper_bound(m_Members, start, {}, &Member::Start), {tween, start, end});
    m_Duration = std::max(m_Duration, end);
    m_LastStart = time;
}

void Sequence::Join(const std::shared_ptr<Tween>& tween)
{
    Insert(m_LastStart, tween);
}

void Sequence::Apply(double share, double /*laps*/)
{
    const double time = std::isnan(share) ? 0 : share * m_Duration;
    // Where members change the same thing, the one nearest to the new time must write last.
    const bool isBackwards = time < std::exchange(m_ShownTime, time);
    // Once something that a member calls changes m_Run, the time worked out above is out of date
    // and the loop ends.
    const std::uint32_t run = m_Run;
    for (std::size_t i = 0; i < m_Members.size() && run == m_Run; ++i)
        MoveMember(m_Members[isBackwards ? m_Members.size() - 1 - i : i], time);
}

void Sequence::MoveMember(const Member& member, double time)
{
    Tween& tween = *member.Played;
    if (tween.HasLostTarget())
        tween.Kill();
    // A member still ahead that has not moved stays untouched, and a finished one behind is not
    // written again. One that has run and lies ahead after a step back still gets moved.
    const bool waits = time < member.Start && tween.m_Position == 0 && !tween.m_IsComplete;
    const bool rests = time >= member.End && tween.m_IsComplete;
    if (tween.m_IsKilled || waits || rests)
        return;
    // Play is announced once, and a false answer from Notify leaves the member unmoved this time.
    // At the end the total itself is passed, since (start + total) - start may round to something
    // else.
    if (std::exchange(tween.m_IsPlayAnnounced, true) || tween.Notify(TweenEvent::Play))
        tween.MoveTo(time >= member.End ? tween.GetTotalDuration() : time - member.Start);
}

bool Sequence::HasLostTarget() const
{
    // An empty sequence has lost nothing, though all_of would be true for it.
    return !m_Members.empty() && std::ranges::all_of(m_Members, [](const Member& member) {
        return member.Played->m_IsKilled || member.Played->HasLostTarget();
    });
}

void Sequence::OnKilled()
{
    for (const Member& member : m_Members)
        member.Played->Kill();
}

} // namespace Trunel::Tweens
