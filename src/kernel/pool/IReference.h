#pragma once

#include "platform/base/Lifetime.h"

namespace Trunel {

/// An object that ReferencePool can reuse.
class IReference {
public:
    virtual ~IReference() = default;

    /// Returns every field to its constructed state.
    virtual void Clear() = 0;

    /// Ends when the object goes back to the pool, so that no late callback reaches its next user.
    const Lifetime& GetLifetime() const { return m_Lifetime; }

protected:
    IReference() = default;
    // Being in the pool is not part of an object's value.
    IReference(const IReference&) noexcept {}
    IReference& operator=(const IReference& other) noexcept
    {
        if (this != &other)
            m_Lifetime.End();
        return *this;
    }

private:
    friend class ReferenceCollection;
    friend class ReferencePool;

    Lifetime m_Lifetime;
    IReference* m_NextFree = nullptr;
    bool m_IsFree = false;
};

/// Gives `Self` a Clear that cannot forget a field. `Base` is IReference or derives from it.
template <class Self, class Base = IReference>
class Poolable : public Base {
public:
    void Clear() override { static_cast<Self&>(*this) = Self(); }
};

} // namespace Trunel
