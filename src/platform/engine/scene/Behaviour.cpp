/*
 * Keeps a behaviour's callbacks in step with its enabled flag, its scene object's activity and its
 * destruction: each change leads to RefreshActivity, which compares the wanted state with the last
 * one.
 */
#include "platform/engine/scene/Behaviour.h"

#include "platform/engine/core/Console.h"
#include "platform/engine/scene/Fields.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scene/World.h"

namespace Trunel::Engine {

void Behaviour::SetEnabled(bool isEnabled)
{
    m_IsEnabled = isEnabled;
    RefreshActivity();
}

void Behaviour::Describe(Fields& fields)
{
    fields("Enabled", m_IsEnabled);
}

void Behaviour::RefreshActivity()
{
    // Asked again after OnCreate, which may deactivate or destroy the behaviour.
    const auto isActive = [this] { return !IsBeingDestroyed() && GetSceneObject().IsActiveInHierarchy(); };
    // The flags change before the callbacks run, so a callback that leads back here does not set
    // off the same one again.
    if (isActive() && !std::exchange(m_IsCreated, true))
        Guarded([this] { OnCreate(); });

    const bool shouldRun = m_IsEnabled && isActive();
    if (std::exchange(m_IsRunning, shouldRun) == shouldRun)
        return;
    if (shouldRun)
        World::Get().Enlist(*this);
    Guarded([&] { shouldRun ? OnEnable() : OnDisable(); });
}

void Behaviour::Dispose()
{
    RefreshActivity();
    if (m_IsCreated)
        Guarded([this] { OnDestroyed(); });
    Component::Dispose();
}

} // namespace Trunel::Engine
