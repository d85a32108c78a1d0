#include "platform/uikit/animation/TypingEffect.h"

#include "platform/base/Strings.h"
#include "platform/engine/core/Host.h"
#include "platform/engine/core/Time.h"

namespace Trunel::UiKit {

TypingEffect& TypingEffect::Of(TextField& field)
{
    auto& effect = field.GetSceneObject().GetOrAddComponent<TypingEffect>();
    effect.m_Field = field;
    return effect;
}

void TypingEffect::Start(std::function<void()> onComplete)
{
    Cancel();
    m_OnComplete = std::move(onComplete);
    m_Field->SetCharacterLimit(0);
}

void TypingEffect::PrintAll(float interval)
{
    m_Field->SetCharacterLimit(1);
    m_Interval = interval;
    m_Elapsed = 0;
    m_IsPrinting = true;
    m_Printing.End();
    // Not a behaviour's frame step, which would stall while the field is hidden.
    Engine::Host::Get().On(Engine::FramePhase::Animation).Add(m_Printing, [this] {
        Advance(Engine::Time::GetDeltaTime());
    });
}

void TypingEffect::Cancel()
{
    m_Printing.End();
    m_IsPrinting = false;
    m_OnComplete = nullptr;
    if (m_Field)
        m_Field->SetCharacterLimit(std::nullopt);
}

void TypingEffect::Advance(float seconds)
{
    if (!m_Field) {
        Cancel();
        return;
    }
    m_Elapsed += seconds;
    const double printed = 1 + m_Elapsed / m_Interval;
    if (m_Interval > 0 && printed < Strings::CountCodePoints(m_Field->GetText())) {
        m_Field->SetCharacterLimit(Math::FloorToInt(printed));
        return;
    }
    const std::function<void()> onComplete = std::move(m_OnComplete);
    Cancel();
    if (onComplete)
        onComplete();
}

void TypingEffect::Dispose()
{
    Cancel();
    Component::Dispose();
}

} // namespace Trunel::UiKit
