/*
 * Carries the outcome of a scene request to the event handlers. Loading and unloading share one
 * payload for success and one for failure, while each event keeps a type of its own, so their
 * handlers cannot be mixed up.
 */
#pragma once

#include "kernel/pool/EventArgs.h"
#include "platform/base/Value.h"

namespace Trunel {

struct SceneSuccess {
    std::string SceneAssetName;
    float Duration = 0;
    Trunel::UserData UserData;
};
/// Scripts know its user data as UsetData.
struct LoadSceneSuccessEventArgs : EventArgs<LoadSceneSuccessEventArgs, SceneSuccess> {};
struct UnloadSceneSuccessEventArgs : EventArgs<UnloadSceneSuccessEventArgs, SceneSuccess> {};

struct SceneFailure {
    std::string SceneAssetName;
    std::string ErrorMessage;
    Trunel::UserData UserData;
};
struct LoadSceneFailureEventArgs : EventArgs<LoadSceneFailureEventArgs, SceneFailure> {};
struct UnloadSceneFailureEventArgs : EventArgs<UnloadSceneFailureEventArgs, SceneFailure> {};

} // namespace Trunel
