#include "resource/load/BuiltInAssets.h"

#include "kernel/file/FileUtil.h"
#include "platform/engine/asset/Assets.h"
#include "platform/engine/asset/BuiltInResources.h"
#include "platform/engine/asset/Template.h"
#include "resource/load/ResourceReference.h"

namespace Trunel::BuiltInAssets {

std::string GetResourcePath(std::string_view assetPath)
{
    const std::size_t dot = assetPath.find('.');
    return FileUtil::ClipResourcesPath(dot == 0 ? assetPath : assetPath.substr(0, dot));
}

std::shared_ptr<Engine::AssetRequest> LoadAsync(std::string_view assetPath)
{
    return Engine::BuiltInResources::LoadAsync(GetResourcePath(assetPath));
}

void Unload(const Engine::Asset& asset, ResourceReference& references)
{
    if (Engine::TypeOf<Engine::Template>().IsInstance(asset))
        references.IsUnloadResourcesSceneObject = true;
    else
        Engine::Assets::Unload(asset);
}

} // namespace Trunel::BuiltInAssets
