#pragma once

namespace Trunel::UiKit {

/// Which side of the design resolution is scaled to fill the screen.
enum class ScreenMatchMode {
    /// Whichever keeps all of the design on screen.
    MatchWidthOrHeight,
    MatchWidth,
    MatchHeight,
};

} // namespace Trunel::UiKit
