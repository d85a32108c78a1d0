/*
 * Registers the network component in Lua together with its web request callbacks and the data its
 * web and socket events carry. BindNet opens the Trunel module, adds the callbacks and event
 * types, then the component. Two small functions give HttpGet and HttpPost a second form that has
 * no callbacks argument, for scripts that follow requests through the component's events.
 */
#include "bindings/CallbacksBinding.h"
#include "net/NetComponent.h"

namespace Trunel::Bindings {
namespace {

// Args must have both ErrorCode and ErrorMessage, or the instantiation fails to compile. The close
// and error events share this shape, so one template keeps their fields alike.
template <class Args>
void BindSocketEnd(Lua::Module& module, const char* name)
{
    module.Class<Args>(name).Field("ErrorCode", &Args::ErrorCode).Field("ErrorMessage", &Args::ErrorMessage);
}

void BindNetEventArgs(Lua::Module& module)
{
    module.Class<WebRequestSuccessEventArgs>("WebRequestSuccessEventArgs")
        .Field("Url", &WebRequestSuccessEventArgs::Url)
        .Field("Result", &WebRequestSuccessEventArgs::Result)
        .Field("Duration", &WebRequestSuccessEventArgs::Duration)
        .Field("UserData", &WebRequestSuccessEventArgs::UserData);
    module.Class<WebRequestFailureEventArgs>("WebRequestFailureEventArgs")
        .Field("Url", &WebRequestFailureEventArgs::Url)
        .Field("ErrorMessage", &WebRequestFailureEventArgs::ErrorMessage)
        .Field("UserData", &WebRequestFailureEventArgs::UserData);

    // Registered without fields, so a handler learns from it that the event happened and gets no
    // further data.
    module.Class<SocketOpenEventArgs>("SocketOpenEventArgs");
    BindSocketEnd<SocketCloseEventArgs>(module, "SocketCloseEventArgs");
    BindSocketEnd<SocketErrorEventArgs>(module, "SocketErrorEventArgs");
    module.Class<SocketReceiveEventArgs>("SocketReceiveEventArgs").Field("Messages", &SocketReceiveEventArgs::Messages);
}

// The component comes first as a reference, which lets a free function be registered as a method.
// UserData follows the timeout directly here, while in the full method the callbacks stand between
// them.
void HttpGetWithoutCallbacks(NetComponent& net, const NullableString& url, NetComponent::Header header, int timeoutSec,
                             UserData userData)
{
    // The empty braces fill the callbacks position; the header and user data were taken by value
    // and are moved on.
    net.HttpGet(url, std::move(header), timeoutSec, {}, std::move(userData));
}

void HttpPostWithoutCallbacks(NetComponent& net, const NullableString& url, NetComponent::Header header,
                              const NullableString& form, int timeoutSec, UserData userData)
{
    net.HttpPost(url, std::move(header), form, timeoutSec, {}, std::move(userData));
}

} // namespace

void BindNet(Lua::Api& api)
{
    Lua::Module module(api, "Trunel");
    BindCallbacks<WebRequestCallbacks>(module, "WebRequestCallbacks", "WebRequestSuccessCallback",
                                       "WebRequestFailureCallback");
    BindNetEventArgs(module);

    // The braces hold defaults for the last parameters. The full HttpGet has three, for timeout,
    // callbacks and user data; the short form has two, since it lacks the callbacks. A change to
    // either parameter list must be matched in its braces. SocketReceveMessages is spelled alike
    // in the component and for scripts, so both sides depend on that spelling.
    module.Class<NetComponent, QoComponentBase>("NetComponent")
        .Method("HttpGet", &NetComponent::HttpGet, {0, nullptr, nullptr})
        .Method("HttpGet", &HttpGetWithoutCallbacks, {0, nullptr})
        .Method("HttpPost", &NetComponent::HttpPost, {0, nullptr, nullptr})
        .Method("HttpPost", &HttpPostWithoutCallbacks, {0, nullptr})
        .Method("RequestResource", &NetComponent::RequestResource)
        .Method("SetMaxWebRequestCount", &NetComponent::SetMaxWebRequestCount)
        .Event("HttpGetSuccess", &NetComponent::HttpGetSuccess)
        .Event("HttpGetFailure", &NetComponent::HttpGetFailure)
        .Event("HttpPostSuccess", &NetComponent::HttpPostSuccess)
        .Event("HttpPostFailure", &NetComponent::HttpPostFailure)
        .Method("SocketConnect", &NetComponent::SocketConnect)
        .Method("SocketSend", &NetComponent::SocketSend)
        .Method("SocketClose", &NetComponent::SocketClose)
        .Method("SocketDestroy", &NetComponent::SocketDestroy)
        .Method("SetSocketPacketPerFrame", &NetComponent::SetSocketPacketPerFrame)
        .Event("SocketStateOpen", &NetComponent::SocketStateOpen)
        .Event("SocketStateClose", &NetComponent::SocketStateClose)
        .Event("SocketStateError", &NetComponent::SocketStateError)
        .Event("SocketReceveMessages", &NetComponent::SocketReceveMessages)
        .Method("InitProto", &NetComponent::InitProto)
        .Method("LoadProtoData", &NetComponent::LoadProtoData)
        .Method("ClearAllProto", &NetComponent::ClearAllProto);
}

} // namespace Trunel::Bindings
