#pragma once

#include "platform/engine/scene/SceneObject.h"

namespace Trunel {

/// Shows the first loading view: the app's built-in template "FirstLoadingView", or else a plain layout. No scene load
/// removes it. It follows only the start-up steps that begin after its own OnStart.
Engine::SceneObject& CreateFirstLoadingView();

} // namespace Trunel
