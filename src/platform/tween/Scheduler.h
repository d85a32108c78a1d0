#pragma once

#include "platform/engine/core/Host.h"
#include "platform/tween/Tween.h"

#include <vector>

namespace Trunel::Tweens {

/// Holds the live tweens and advances them once a frame, oldest first, after the behaviours' frame steps.
class Scheduler {
public:
    Scheduler();
    ~Scheduler();

    /// How every tween is made. One made by a callback takes its first step in the next frame.
    template <std::derived_from<Tween> T, class... Args>
    static std::shared_ptr<T> Start(Args&&... arguments)
    {
        auto tween = std::make_shared<T>(std::forward<Args>(arguments)...);
        Engine::Host::Service<Scheduler>().m_Tweens.push_back(tween);
        return tween;
    }

private:
    void Step();

    std::vector<std::shared_ptr<Tween>> m_Tweens;
    Lifetime m_Lifetime;
};

} // namespace Trunel::Tweens
