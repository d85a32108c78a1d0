#pragma once

#include "platform/engine/asset/TextAsset.h"

namespace Trunel::Engine {

/// The assets that ship inside the app, in its folder "Resources". A resource path is relative to that folder and
/// has no extension.
class BuiltInResources {
public:
    /// Reads the file at once. Null when there is none.
    static std::shared_ptr<TextAsset> LoadText(std::string_view resourcePath);
};

} // namespace Trunel::Engine
