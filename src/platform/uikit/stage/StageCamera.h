#pragma once

#include "platform/engine/scene/Behaviour.h"

namespace Trunel::UiKit {

/// Makes the camera of its scene object the stage's, and orthographic.
class StageCamera final : public Engine::Behaviour {
private:
    void OnEnable() override;
};

} // namespace Trunel::UiKit
