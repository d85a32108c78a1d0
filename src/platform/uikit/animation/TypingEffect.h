#pragma once

#include "platform/uikit/elements/TextField.h"

namespace Trunel::UiKit {

/// Reveals the text of a field one character at a time. A field has one such effect, which goes with it.
class TypingEffect final : public Engine::Component {
public:
    static TypingEffect& Of(TextField& field);

    /// Hides the text, to be printed. `onComplete` is called once the last character shows, unless the effect is
    /// cancelled or started again before.
    void Start(std::function<void()> onComplete);
    /// Prints the first character now, and another every `interval` seconds of scaled time.
    void PrintAll(float interval);
    /// Shows the whole text at once.
    void Cancel();
    bool IsPrinting() const { return m_IsPrinting; }

private:
    void Advance(float seconds);
    void Dispose() override;

    Engine::Handle<TextField> m_Field;
    std::function<void()> m_OnComplete;
    float m_Interval = 0;
    double m_Elapsed = 0;
    bool m_IsPrinting = false;
    Lifetime m_Printing;
};

} // namespace Trunel::UiKit
