#pragma once

#include "kernel/core/Callbacks.h"

namespace Trunel {

using SceneSuccessCallback =
    std::function<void(const std::string& sceneAssetName, float duration, const UserData& userData)>;
using SceneCallbacks = Callbacks<SceneSuccessCallback, FailureCallback>;

using LoadSceneSuccessCallback = SceneSuccessCallback;
using LoadSceneFailureCallback = FailureCallback;
using LoadSceneCallbacks = SceneCallbacks;
using UnloadSceneSuccessCallback = SceneSuccessCallback;
using UnloadSceneFailureCallback = FailureCallback;
using UnloadSceneCallbacks = SceneCallbacks;

} // namespace Trunel
