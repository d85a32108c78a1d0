/*
 * Creates the tween registry once the base component has initialised, and gives access to it from
 * then on.
 */
#include "presentation/tween/TweenComponent.h"

#include "kernel/core/QoException.h"

namespace Trunel {

void TweenComponent::InitComponent()
{
    QoComponentBase::InitComponent();
    InitTweenManager();
}

TweenManager& TweenComponent::GetTweenManager() const
{
    if (!m_TweenManager)
        throw QoException("The tween component has not been initialised.");
    return *m_TweenManager;
}

// Running this again would destroy the earlier manager with its records.
void TweenComponent::InitTweenManager()
{
    m_TweenManager = std::make_unique<TweenManager>();
}

} // namespace Trunel
