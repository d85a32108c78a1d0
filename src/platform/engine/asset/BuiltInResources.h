#pragma once

#include "platform/engine/asset/AssetSource.h"
#include "platform/engine/asset/AsyncOperation.h"
#include "platform/engine/asset/TextAsset.h"

namespace Trunel::Engine {

/// The assets that ship inside the app, in its folder "Resources". A resource path is relative to that folder and
/// has no extension; of two files that differ only in that, it names the first in alphabetical order.
class BuiltInResources {
public:
    /// Reads the file at once. Null when there is none.
    static std::shared_ptr<TextAsset> LoadText(std::string_view resourcePath);

    /// An asset of any kind, at once. Null when there is none, or it is broken.
    static std::shared_ptr<Asset> Load(std::string_view resourcePath);
    template <std::derived_from<Asset> T>
    static std::shared_ptr<T> Load(std::string_view resourcePath)
    {
        return std::dynamic_pointer_cast<T>(Load(resourcePath));
    }

    static std::shared_ptr<AssetRequest> LoadAsync(std::string_view resourcePath);

private:
    friend struct AssetSource;

    static std::optional<AssetSource> FindSource(const std::string& assetPath);
};

} // namespace Trunel::Engine
