#pragma once

#include "kernel/pool/EventArgs.h"
#include "platform/base/Strings.h"

// The shapes that the event arguments of several SDKs share.
namespace Trunel {

struct SDKOutcome {
    bool IsSuccess = false;
};

struct SDKInitOutcome {
    bool IsSuccess = false;
    int ErrorCode = 0;
};

struct AdInitOutcome {
    bool IsSuccess = false;
    int ErrorCode = 0;
    NullableString ErrorMsg;
};

struct AdStateChange {
    int State = 0;
    int ErrorCode = 0;
    NullableString ErrorMsg;
};

} // namespace Trunel
