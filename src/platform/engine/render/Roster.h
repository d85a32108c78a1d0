#pragma once

#include "platform/engine/core/Handle.h"
#include "platform/engine/core/Host.h"

#include <vector>

namespace Trunel::Engine {

/// Every behaviour of one class, oldest first. A behaviour joins in its constructor, and need not leave.
template <class T>
class Roster {
public:
    static void Join(T& member)
    {
        // Sweeping only in place of growing keeps joining cheap, and the list short even if nobody ever reads it.
        std::vector<Handle<T>>& members = Host::Service<Roster>().m_Members;
        if (members.size() == members.capacity()) {
            std::erase_if(members, [](Handle<T> other) { return !other; });
            members.reserve(2 * members.size());
        }
        members.emplace_back(member);
    }

    /// Those that are active and enabled.
    static std::vector<T*> GetRunning()
    {
        std::vector<T*> running;
        for (const Handle<T> handle : Host::Service<Roster>().m_Members) {
            if (T* member = handle.Get(); member && member->IsActiveAndEnabled())
                running.push_back(member);
        }
        return running;
    }

private:
    std::vector<Handle<T>> m_Members;
};

} // namespace Trunel::Engine
