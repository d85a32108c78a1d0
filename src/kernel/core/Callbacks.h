#pragma once

#include "platform/base/Strings.h"
#include "platform/base/Value.h"

#include <functional>
#include <utility>

namespace Trunel {

/// How a request answers: exactly one of the two is called, once, on the main thread. Either may be empty.
template <class Success, class Failure>
struct Callbacks {
    Success OnSuccess;
    Failure OnFailure;
};

/// Nearly every request fails the same way; `key` is its path or URL.
using FailureCallback =
    std::function<void(const std::string& key, const std::string& errorMessage, const UserData& userData)>;

/// How a one-shot initialisation answers, exactly once. There is no error message on success.
using CompleteCallback = std::function<void(bool isSuccess, const NullableString& errorMessage)>;
/// From 0 to 1.
using ProgressCallback = std::function<void(float progress)>;

/// Calls a callback that may be empty.
template <class Signature, class... Args>
void Call(const std::function<Signature>& callback, Args&&... arguments)
{
    if (callback)
        callback(std::forward<Args>(arguments)...);
}

/// Empties a one-shot callback's field before calling it, so that the callback may start the next request.
template <class Signature, class... Args>
void CallOnce(std::function<Signature>& callback, Args&&... arguments)
{
    Call(std::exchange(callback, nullptr), std::forward<Args>(arguments)...);
}

} // namespace Trunel
