#pragma once

#include "kernel/core/Callbacks.h"
#include "platform/base/Bytes.h"

namespace Trunel {

/// `duration` is in unscaled seconds, and includes the time that the caller waited in the queue.
using WebRequestSuccessCallback =
    std::function<void(const std::string& url, const Bytes& result, float duration, const UserData& userData)>;
using WebRequestFailureCallback = FailureCallback;
using WebRequestCallbacks = Callbacks<WebRequestSuccessCallback, WebRequestFailureCallback>;

/// What the web update configuration needs of the networking component.
class IWebRequester {
public:
    virtual ~IWebRequester() = default;
    /// A GET with the default time-out. False, and no answer, while the component is not initialised.
    virtual bool TryHttpGet(const std::string& url, WebRequestCallbacks callbacks) = 0;
};

} // namespace Trunel
