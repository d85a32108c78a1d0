#pragma once

#include "kernel/pool/IReference.h"

#include <memory>
#include <typeinfo>
#include <vector>

namespace Trunel {

/// The statistics of one pooled class.
struct ReferencePoolInfo {
    const std::type_info* Type = nullptr;
    int UnusedReferenceCount = 0;
    int UsingReferenceCount = 0;
    int AcquireReferenceCount = 0;
    int ReleaseReferenceCount = 0;
    int AddReferenceCount = 0;
    int RemoveReferenceCount = 0;
};

/// The free objects of one class, oldest first. They are chained through themselves, so queueing allocates nothing.
/// ReferencePool does the locking.
class ReferenceCollection {
public:
    explicit ReferenceCollection(const std::type_info& type) : m_Info{.Type = &type} {}
    ~ReferenceCollection() { Remove(m_Info.UnusedReferenceCount); }
    ReferenceCollection(const ReferenceCollection&) = delete;
    ReferenceCollection& operator=(const ReferenceCollection&) = delete;

    const ReferencePoolInfo& GetInfo() const { return m_Info; }

    /// Null when none is free. The caller then constructs the object, which is already counted.
    IReference* Acquire();
    void Release(IReference& reference);
    void Add(IReference& reference);
    /// Hands over the dropped objects, so that they can be destroyed outside the lock.
    std::vector<std::unique_ptr<IReference>> Remove(int count);

private:
    void Enqueue(IReference& reference);
    IReference* Dequeue();

    ReferencePoolInfo m_Info;
    IReference* m_Oldest = nullptr;
    IReference* m_Newest = nullptr;
};

} // namespace Trunel
