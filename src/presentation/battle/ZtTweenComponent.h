#pragma once

#include "presentation/battle/ZtTweenManager.h"
#include "presentation/tween/TweenComponent.h"

namespace Trunel::ViDeva {

/// A second tween registry, with its own ids, presets and time scale, and the game's ready-made tweens.
class ZtTweenComponent final : public TweenComponent {
public:
    /// Throws QoException before InitComponent.
    ZtTweenManager& GetZtTweenManager() const { return dynamic_cast<ZtTweenManager&>(GetTweenManager()); }

private:
    void InitTweenManager() override { m_TweenManager = std::make_unique<ZtTweenManager>(); }
};

} // namespace Trunel::ViDeva
