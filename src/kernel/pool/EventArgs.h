#pragma once

#include "kernel/pool/ReferencePool.h"
#include "platform/base/Event.h"

namespace Trunel {

/// Base of every event's arguments. They go back to the pool when the handlers return, so a handler must not keep them.
class QoEventArgsBase : public IReference {};

struct NoFields {};

/// Makes pooled event arguments of a plain struct. Twin events share the struct and keep their own names:
///
///     struct LoadSceneFailureEventArgs : EventArgs<LoadSceneFailureEventArgs, SceneFailure> {};
template <class Self, class Data = NoFields>
class EventArgs : public QoEventArgsBase, public Data {
public:
    /// Takes the fields in the order of their declaration.
    template <class... Values>
    static Pooled<Self> Create(Values&&... values)
    {
        Pooled<Self> e = ReferencePool::Acquire<Self>();
        static_cast<Data&>(*e) = Data{std::forward<Values>(values)...};
        return e;
    }

    void Clear() final { static_cast<Data&>(*this) = Data{}; }
};

struct NoParamEventArgs : EventArgs<NoParamEventArgs> {};

/// An event of the runtime: its handlers get the sender and the arguments.
template <class Sender, class Args>
using EventHandler = Event<Sender&, Args&>;

/// Makes the arguments only when someone listens, and gives them back when the handlers return.
template <class Sender, class Args, class... Values>
void RaiseEvent(const EventHandler<Sender, Args>& event, std::type_identity_t<Sender>& sender, Values&&... values)
{
    if (event.HasHandlers())
        event.Raise(sender, *Args::Create(std::forward<Values>(values)...));
}

} // namespace Trunel
