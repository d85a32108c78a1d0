#pragma once

#include "kernel/core/QoException.h"
#include "platform/base/TypeName.h"
#include "platform/engine/core/Tasks.h"

namespace Trunel {

/// A manager that its component builds in InitComponent. Throws QoException before that.
template <class Manager>
Manager& Require(const std::unique_ptr<Manager>& manager)
{
    if (!manager)
        throw QoException("The component has not been initialised: it has no " + ShortTypeName(typeid(Manager)) + ".");
    return *manager;
}

/// Empties the pointer now, and destroys the manager early in the next frame: a script may have it replaced from
/// inside one of its own callbacks. Managers go in the order in which they were retired.
template <class Manager>
void Retire(std::unique_ptr<Manager>& manager)
{
    if (manager)
        Engine::Tasks::NextFrame([retired = std::shared_ptr<Manager>(std::move(manager))] {});
}

} // namespace Trunel
