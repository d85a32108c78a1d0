#pragma once

#include "kernel/core/Callbacks.h"
#include "platform/engine/core/Console.h"
#include "platform/engine/core/Time.h"

#include <vector>

namespace Trunel {

/// One caller of a request: whom to answer, what to hand back, and since when they have waited.
template <class Holder>
struct Caller {
    Holder Callbacks;
    Trunel::UserData UserData;
    double StartTime = Engine::Time::GetUnscaledTime();

    /// Unscaled seconds.
    float GetDuration() const { return static_cast<float>(Engine::Time::GetUnscaledTime() - StartTime); }
};

/// Calls a caller's own callback, which may be empty. What it throws goes to the console, so that the rest of that
/// caller's answer, the events raised for it, still happens.
template <class Signature, class... Args>
void CallGuarded(const std::function<Signature>& callback, Args&&... arguments)
{
    Engine::Guarded([&] { Call(callback, std::forward<Args>(arguments)...); });
}

/// Answers everyone who joined a request, in the order of their arrival. The list is emptied first, since an answer
/// may ask again, and what one answer throws goes to the console rather than costing the others theirs.
template <class Record, class Answer>
void AnswerAll(std::vector<Record>& callers, Answer answer)
{
    for (Record& caller : std::exchange(callers, {}))
        Engine::Guarded([&] { answer(caller); });
}

} // namespace Trunel
