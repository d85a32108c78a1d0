#pragma once

#include "kernel/pool/IReference.h"
#include "map/MapRect.h"
#include "platform/base/Value.h"

namespace Trunel {

/// A rectangle starts in Unload, turns Show in view and Hide out of it, and goes from Hide back to Unload in time.
enum class Map2DCullingState : std::uint8_t { Unload, Show, Hide };

using Map2DCullingStateChangeCallback =
    std::function<void(int cullingID, Map2DCullingState state, const UserData& userData, bool isFromLua)>;

/// One registered rectangle.
struct Map2DCullingData : Poolable<Map2DCullingData> {
    MapRect Rect;
    /// The last pass that found it in view.
    std::uint64_t InViewPass = 0;
    Map2DCullingState State = Map2DCullingState::Unload;
    bool IsRemoved = false;
    bool IsFromLua = false;
    int CullingID = 0;
    /// Its place in the list of hidden rectangles, while it is in that state.
    std::size_t HidePos = 0;
    /// When it last turned Show, not Hide: what was in view for long is unloaded at the first check after it left.
    double HideTimestamp = 0;
    Trunel::UserData UserData;
    Map2DCullingStateChangeCallback StateChangeCallback;
};

} // namespace Trunel
