/*
 * Gives archives precedence over the built-in resources, so an archive can supply its own edition
 * of a path that also ships.
 */
#include "platform/engine/asset/AssetSource.h"

#include "platform/engine/asset/AssetArchive.h"
#include "platform/engine/asset/BuiltInResources.h"

namespace Trunel::Engine {

std::optional<AssetSource> AssetSource::Find(const std::string& assetPath)
{
    std::optional<AssetSource> source = AssetArchive::FindSource(assetPath);
    return source ? source : BuiltInResources::FindSource(assetPath);
}

} // namespace Trunel::Engine
