/*
 * Ties registration to the component's creation and destruction, and orders higher priorities
 * first.
 */
#include "kernel/core/QoComponentBase.h"

#include "kernel/core/GameEntry.h"

namespace Trunel {

int QoComponentBase::CompareTo(const QoComponentBase& other) const
{
    // Priorities 100 and 20 give 0 - 1 = -1, and no subtraction can overflow.
    return int{m_InitPriority < other.m_InitPriority} - int{m_InitPriority > other.m_InitPriority};
}

void QoComponentBase::OnCreate()
{
    GameEntry::RegisterComponent(this);
}

void QoComponentBase::OnDestroyed()
{
    GameEntry::UnregisterComponent(*this);
}

} // namespace Trunel
