#pragma once

#include "kernel/core/Callbacks.h"
#include "platform/base/Bytes.h"

namespace Trunel {

/// The two families of files, which follow the same rules in different places.
enum class ResourceKind {
    /// An archive. It may be packaged with the app.
    StreamAsset,
    /// Any other file of the content-delivery network.
    Resource,
};

template <class T>
struct PerResourceKind {
    T StreamAsset;
    T Resource;

    T& operator[](ResourceKind kind) { return kind == ResourceKind::StreamAsset ? StreamAsset : Resource; }
};

using ResourceRequestSuccessCallback =
    std::function<void(const std::string& assetPath, const Bytes& result, float duration, const UserData& userData)>;
using ResourceRequestFailureCallback = FailureCallback;
/// How a request for the bytes of a file answers.
using ResourceRequestCallbacks = Callbacks<ResourceRequestSuccessCallback, ResourceRequestFailureCallback>;

} // namespace Trunel
