#pragma once

#include "platform/engine/asset/AsyncOperation.h"

#include <string_view>

namespace Trunel {

class ResourceReference;

/// How both modes treat an asset that ships inside the app.
namespace BuiltInAssets {

/// "Assets/Resources/UI/Icon.png" is "UI/Icon": the path is cut at its first ".", unless it begins with that.
std::string GetResourcePath(std::string_view assetPath);
std::shared_ptr<Engine::AssetRequest> LoadAsync(std::string_view assetPath);
/// At once; but a template is left to the sweep, which also finds what only the template held.
void Unload(const Engine::Asset& asset, ResourceReference& references);

} // namespace BuiltInAssets
} // namespace Trunel
