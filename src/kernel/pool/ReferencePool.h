#pragma once

#include "kernel/pool/ReferenceCollection.h"
#include "kernel/pool/ReferenceType.h"

namespace Trunel {

struct ReturnToPool {
    void operator()(IReference* reference) const;
};

/// Owns a pooled object, and gives it back when it goes.
template <class T>
using Pooled = std::unique_ptr<T, ReturnToPool>;

/// The process-wide pool of short-lived objects, with one queue per exact class. Safe on any thread.
/// Misuse throws QoException.
class ReferencePool {
public:
    template <std::derived_from<IReference> T>
        requires std::default_initializable<T>
    static Pooled<T> Acquire()
    {
        return Pooled<T>(static_cast<T*>(Acquire(ReferenceType::Of<T>()).release()));
    }
    static Pooled<IReference> Acquire(const ReferenceType* type);

    /// Clears an object that no Pooled owns any more, and queues it.
    static void Release(IReference* reference);
    static void Release(Pooled<IReference> reference) { Release(reference.release()); }

    static void Add(const ReferenceType* type, int count);
    static void Remove(const ReferenceType* type, int count);
    static void RemoveAll(const ReferenceType* type);
    template <class T>
    static void Add(int count)
    {
        Add(ReferenceType::Of<T>(), count);
    }
    template <class T>
    static void Remove(int count)
    {
        Remove(ReferenceType::Of<T>(), count);
    }
    template <class T>
    static void RemoveAll()
    {
        RemoveAll(ReferenceType::Of<T>());
    }

    /// Drops every free object and all the statistics.
    static void ClearAll();

    /// The number of classes that have a queue.
    static int GetCount();
    static std::vector<ReferencePoolInfo> GetAllReferencePoolInfos();

    /// With the strict check a second release of an object throws; without it, it is ignored.
    static bool GetEnableStrictCheck();
    static void SetEnableStrictCheck(bool isEnabled);
};

inline void ReturnToPool::operator()(IReference* reference) const
{
    ReferencePool::Release(reference);
}

} // namespace Trunel
