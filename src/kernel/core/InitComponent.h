#pragma once

#include "platform/engine/scene/Behaviour.h"

namespace Trunel {

/// The start-up driver. It waits one frame, initialises the components in the second, starts the procedure chain in
/// the third, and then removes itself.
class InitComponent final : public Engine::Behaviour {
private:
    void OnFrame() override;

    int m_Step = 0;
};

} // namespace Trunel
