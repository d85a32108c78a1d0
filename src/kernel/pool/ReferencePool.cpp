/*
 * Recycles objects through one free queue per exact class, kept in a map under a single lock. An
 * acquired object comes from its class's queue, or is constructed when that is empty. On release
 * it is cleared first and then queued for the next user. The operations that take a ReferenceType
 * validate it before they touch the map.
 */
#include "kernel/pool/ReferencePool.h"

#include "kernel/core/QoException.h"
#include "kernel/util/TextUtil.h"
#include "platform/base/TypeName.h"

#include <atomic>
#include <limits>
#include <mutex>
#include <typeindex>
#include <unordered_map>

namespace Trunel {
namespace {

using ReferenceCollections = std::unordered_map<std::type_index, ReferenceCollection>;

// One lock serves the map and the queues: it is only ever held for a few pointer moves. Constructors, Clear and
// destructors all run outside it, since they may use the pool.
std::mutex s_PoolLock;
ReferenceCollections s_ReferenceCollections;
// Atomic because it is read and written without s_PoolLock.
std::atomic<bool> s_EnableStrictCheck = false;

// Creates the collection on first use, so even a Remove makes GetCount include the class. `use`
// runs under the lock, which is not recursive, so it must not call back into the pool. The result
// is returned by value and outlives the lock.
template <class Use>
auto WithCollection(const std::type_info& type, Use use)
{
    const std::scoped_lock lock(s_PoolLock);
    return use(s_ReferenceCollections.try_emplace(type, type).first->second);
}

const ReferenceType& CheckReferenceType(const ReferenceType* type)
{
    if (!type)
        throw QoException(s_EnableStrictCheck ? "Reference type is invalid." : "ReferenceType is invalid.");
    // Checked in either mode, since such a class could not be constructed anyway.
    if (!type->IsConcreteClass)
        throw QoException("Reference type is not a non-abstract class type.");
    if (!type->Construct)
        throw QoException(TextUtil::Format("Reference type '{0}' is invalid.", FullTypeName(*type->Info)));
    return *type;
}

} // namespace

Pooled<IReference> ReferencePool::Acquire(const ReferenceType* type)
{
    // The check must come first, as it rejects the null that the next line would dereference.
    IReference* free = WithCollection(*CheckReferenceType(type).Info, std::mem_fn(&ReferenceCollection::Acquire));
    return Pooled<IReference>(free ? free : type->Construct());
}

void ReferencePool::Release(IReference* reference)
{
    if (!reference)
        throw QoException("Reference is invalid.");
    if (reference->m_IsFree) {
        if (s_EnableStrictCheck)
            throw QoException("The reference has been released.");
        return;
    }
    // Ending the lifetime and clearing both precede queueing, because another thread may acquire
    // the object as soon as it is queued.
    reference->m_Lifetime.End();
    reference->Clear();
    // typeid gives the dynamic class, so an object released through a base pointer still reaches
    // its own queue.
    WithCollection(typeid(*reference), [&](ReferenceCollection& collection) { collection.Release(*reference); });
}

void ReferencePool::Add(const ReferenceType* type, int count)
{
    CheckReferenceType(type);
    // Locks once per object to keep construction outside. A zero or negative count adds nothing.
    for (int i = 0; i < count; ++i) {
        IReference* reference = type->Construct();
        WithCollection(*type->Info, [&](ReferenceCollection& collection) { collection.Add(*reference); });
    }
}

void ReferencePool::Remove(const ReferenceType* type, int count)
{
    // The returned vector dies at the end of this statement, after the lock is gone, and destroys
    // the objects there.
    WithCollection(*CheckReferenceType(type).Info, [&](ReferenceCollection& c) { return c.Remove(count); });
}

void ReferencePool::RemoveAll(const ReferenceType* type)
{
    Remove(type, std::numeric_limits<int>::max());
}

void ReferencePool::ClearAll()
{
    // Declared before the lock so that it is destroyed after the unlock, together with the free
    // objects it then holds.
    ReferenceCollections dropped;
    const std::scoped_lock lock(s_PoolLock);
    dropped.swap(s_ReferenceCollections);
}

int ReferencePool::GetCount()
{
    const std::scoped_lock lock(s_PoolLock);
    return static_cast<int>(s_ReferenceCollections.size());
}

std::vector<ReferencePoolInfo> ReferencePool::GetAllReferencePoolInfos()
{
    const std::scoped_lock lock(s_PoolLock);
    std::vector<ReferencePoolInfo> infos;
    infos.reserve(s_ReferenceCollections.size());
    for (const auto& [type, collection] : s_ReferenceCollections)
        infos.push_back(collection.GetInfo());
    return infos;
}

bool ReferencePool::GetEnableStrictCheck()
{
    return s_EnableStrictCheck;
}

void ReferencePool::SetEnableStrictCheck(bool isEnabled)
{
    s_EnableStrictCheck = isEnabled;
}

} // namespace Trunel
