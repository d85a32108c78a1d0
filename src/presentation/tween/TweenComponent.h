#pragma once

#include "kernel/core/QoComponentBase.h"
#include "presentation/tween/TweenManager.h"

namespace Trunel {

/// Owns a tween registry. Scripts see the operations of the manager as the component's own.
class TweenComponent : public QoComponentBase {
public:
    void InitComponent() override;

    /// Throws QoException before InitComponent.
    TweenManager& GetTweenManager() const;

protected:
    virtual void InitTweenManager();

    std::unique_ptr<TweenManager> m_TweenManager;
};

} // namespace Trunel
