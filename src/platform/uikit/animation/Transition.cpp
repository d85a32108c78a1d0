/*
 * Plays the steps of a definition as tweeners in one sequence, each inserted at its delay. The
 * sequence is made anew for each play and dropped by Stop.
 */
#include "platform/uikit/animation/Transition.h"

#include "platform/tween/Sequence.h"
#include "platform/uikit/animation/Tweener.h"
#include "platform/uikit/elements/Container.h"

namespace Trunel::UiKit {

bool Transition::IsPlaying() const
{
    return m_Sequence && m_Sequence->IsPlaying();
}

void Transition::Play(Container& owner, std::function<void()> onComplete)
{
    Stop();
    m_Sequence = Tweens::Sequence::Create();
    m_Sequence->SetCallback(Tweens::TweenEvent::Complete, std::move(onComplete));
    for (const TransitionStep& step : m_Definition.Steps) {
        Element* target = step.Target.empty() ? &owner : owner.GetChild(step.Target);
        if (!target)
            continue;
        // A list with a single number gives it to both halves of the pair.
        const auto tweener =
            Tweener::To({step.From.front(), step.From.back()}, {step.To.front(), step.To.back()}, step.Duration);
        tweener->SetTarget(*target, step.Property);
        m_Sequence->Insert(std::max(0.0F, step.Delay), tweener);
    }
}

void Transition::Stop()
{
    // The member is emptied before the kill, so callbacks that run during it already find the
    // transition stopped.
    if (const auto sequence = std::exchange(m_Sequence, nullptr))
        sequence->Kill();
}

} // namespace Trunel::UiKit
