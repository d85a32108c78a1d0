#pragma once

#include "platform/engine/core/Type.h"

#include <string_view>

namespace Trunel::Engine {

/// The component classes that scene and template files may name.
class ComponentTypes {
public:
    template <std::default_initializable... Components>
    static void Register()
    {
        (Add(TypeOf<Components>()), ...);
    }

    /// Throws FormatError for a name that is not registered.
    static const Type& Get(std::string_view name);

private:
    static void Add(const Type& type);
};

} // namespace Trunel::Engine
