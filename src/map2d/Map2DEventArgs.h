/*
 * Declares the data carried by the events for a camera bind and a culling change, and an event
 * type for each. Each event type passes itself to the EventArgs template, which gives it a base
 * class of its own.
 */
#pragma once

#include "kernel/pool/EventArgs.h"
#include "map2d/culling/Map2DCullingData.h"

namespace Trunel {

struct BindMap2DCameraResult {
    std::string RuntimeSceneAssetName;
    float Duration = 0;
    Trunel::UserData UserData;
};
struct BindMap2DCameraSuccessEventArgs : EventArgs<BindMap2DCameraSuccessEventArgs, BindMap2DCameraResult> {};

struct BindMap2DCameraError {
    std::string RuntimeSceneAssetName;
    std::string ErrorMessage;
    Trunel::UserData UserData;
};
struct BindMap2DCameraFailureEventArgs : EventArgs<BindMap2DCameraFailureEventArgs, BindMap2DCameraError> {};

struct Map2DCullingChange {
    int CullingID = 0;
    Map2DCullingState State = Map2DCullingState::Unload;
    Trunel::UserData UserData;
};
struct Map2DCullingStateChangeEventArgs : EventArgs<Map2DCullingStateChangeEventArgs, Map2DCullingChange> {};

} // namespace Trunel
