#pragma once

#include "platform/base/Event.h"

namespace Trunel {

/// A handler with its identity, for the script utilities that join and leave an event on their caller's behalf.
template <class EventType>
struct KeyedHandler {
    typename EventType::Handler Handler;
    const void* Key = nullptr;

    void AddTo(EventType& event) const { event.Add(Handler, Key); }
    void RemoveFrom(EventType& event) const { event.Remove(Key); }
};

} // namespace Trunel
