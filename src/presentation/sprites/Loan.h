#pragma once

#include "platform/engine/core/Console.h"
#include "platform/engine/core/Handle.h"

#include <functional>

namespace Trunel {

/// A counted reference that a component has handed out. It remembers what was taken, and gives back just that, once.
class Loan {
public:
    Loan() = default;
    ~Loan() { GiveBack(); }
    Loan(const Loan&) = delete;
    Loan& operator=(const Loan&) = delete;

    /// Takes the place of the reference held so far. `giveBack(lender)` is not called if the lender has gone by then.
    template <class Lender, class Function>
    void Hold(Lender& lender, Function giveBack)
    {
        GiveBack();
        m_GiveBack = [handle = Engine::Handle(lender), giveBack = std::move(giveBack)] {
            if (handle)
                giveBack(*handle);
        };
    }

    bool IsHeld() const { return m_GiveBack != nullptr; }

    void GiveBack()
    {
        if (IsHeld())
            Engine::Guarded(std::exchange(m_GiveBack, nullptr));
    }

private:
    std::function<void()> m_GiveBack;
};

} // namespace Trunel
