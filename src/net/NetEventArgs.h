/*
 * Defines the data carried by the web request and socket events. The plain structs hold the
 * fields, and the EventArgs types wrap them for raising.
 */
#pragma once

#include "kernel/pool/EventArgs.h"
#include "platform/base/Bytes.h"
#include "platform/base/Value.h"

namespace Trunel {

struct WebRequestSuccess {
    std::string Url;
    Bytes Result;
    float Duration = 0;
    // The type is qualified because the member has the same name.
    Trunel::UserData UserData;
};

struct WebRequestFailure {
    std::string Url;
    std::string ErrorMessage;
    Trunel::UserData UserData;
};

// Shared by close and error; the event's type tells which of them happened.
struct SocketEnd {
    int ErrorCode = 0;
    std::string ErrorMessage;
};

struct SocketMessages {
    std::vector<Bytes> Messages;
};

struct WebRequestSuccessEventArgs : EventArgs<WebRequestSuccessEventArgs, WebRequestSuccess> {};
struct WebRequestFailureEventArgs : EventArgs<WebRequestFailureEventArgs, WebRequestFailure> {};
// Opening has no data, so no field struct is given.
struct SocketOpenEventArgs : EventArgs<SocketOpenEventArgs> {};
struct SocketCloseEventArgs : EventArgs<SocketCloseEventArgs, SocketEnd> {};
struct SocketErrorEventArgs : EventArgs<SocketErrorEventArgs, SocketEnd> {};
struct SocketReceiveEventArgs : EventArgs<SocketReceiveEventArgs, SocketMessages> {};

} // namespace Trunel
