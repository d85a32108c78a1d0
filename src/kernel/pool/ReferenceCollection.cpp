/*
 * Keeps one class's free objects as a first-in, first-out chain and counts what happens to them.
 * Acquire and Remove take from the old end, Release and Add append at the new one, and only the
 * two private helpers change the links and the unused count.
 */
#include "kernel/pool/ReferenceCollection.h"

namespace Trunel {

IReference* ReferenceCollection::Acquire()
{
    ++m_Info.UsingReferenceCount;
    ++m_Info.AcquireReferenceCount;
    // Tested before Dequeue, since taking the last free object is not an addition.
    if (!m_Oldest)
        ++m_Info.AddReferenceCount;
    return Dequeue();
}

void ReferenceCollection::Release(IReference& reference)
{
    Enqueue(reference);
    ++m_Info.ReleaseReferenceCount;
    --m_Info.UsingReferenceCount;
}

void ReferenceCollection::Add(IReference& reference)
{
    Enqueue(reference);
    ++m_Info.AddReferenceCount;
}

std::vector<std::unique_ptr<IReference>> ReferenceCollection::Remove(int count)
{
    std::vector<std::unique_ptr<IReference>> removed;
    for (; count > 0 && m_Oldest; --count) {
        removed.emplace_back(Dequeue());
        ++m_Info.RemoveReferenceCount;
    }
    return removed;
}

void ReferenceCollection::Enqueue(IReference& reference)
{
    reference.m_IsFree = true;
    (m_Oldest ? m_Newest->m_NextFree : m_Oldest) = &reference;
    m_Newest = &reference;
    ++m_Info.UnusedReferenceCount;
}

IReference* ReferenceCollection::Dequeue()
{
    IReference* reference = m_Oldest;
    if (reference) {
        // m_Newest keeps its old value when the queue empties; Enqueue reads it only while
        // m_Oldest is set.
        m_Oldest = std::exchange(reference->m_NextFree, nullptr);
        reference->m_IsFree = false;
        --m_Info.UnusedReferenceCount;
    }
    return reference;
}

} // namespace Trunel
