#pragma once

#include "ui/loading/FirstLoadingView.h"

namespace Trunel {

/// The first loading view of the active scene, which is given a plain one unless it has its own. The view follows only
/// the start-up steps that begin after its OnStart.
FirstLoadingView& GetOrCreateFirstLoadingView();

} // namespace Trunel
