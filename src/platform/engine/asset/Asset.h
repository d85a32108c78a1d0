#pragma once

#include "platform/engine/core/Type.h"

#include <memory>

namespace Trunel::Engine {

/// Base of textures, materials, templates and the rest. An asset is made with std::make_shared and lives for as long
/// as someone holds it. Destroying it frees its content at once: those who still hold it see IsDestroyed().
class Asset : public Object, public std::enable_shared_from_this<Asset> {
public:
    /// What the asset stands for to those who load it: itself, or a template's scene object. Null once destroyed.
    virtual Object* AsObject() { return IsDestroyed() ? nullptr : this; }

    /// Whether a caller that asked for this type may be given the asset.
    bool Fits(const Type& type)
    {
        const Object* object = AsObject();
        return type.IsInstance(*this) || (object && type.IsInstance(*object));
    }

protected:
    Asset() = default;
};

/// Shares ownership of an asset that the caller was only lent.
template <std::derived_from<Asset> T>
std::shared_ptr<T> Share(T& asset)
{
    return std::static_pointer_cast<T>(asset.shared_from_this());
}

} // namespace Trunel::Engine
