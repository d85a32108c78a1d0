#pragma once

#include "platform/base/Value.h"

#include <string>
#include <string_view>
#include <vector>

/// An asset is known everywhere by its path in the project, such as "Assets/Resources/Units/Knight.template".
namespace Trunel::Engine::AssetPath {

inline constexpr std::string_view Root = "Assets/";
/// What is below this may ship inside the app, as a built-in resource.
inline constexpr std::string_view ResourcesRoot = "Assets/Resources/";
inline constexpr std::string_view SceneExtension = ".scene";

inline bool IsScene(std::string_view path)
{
    return path.ends_with(SceneExtension);
}

/// The file's name without its extension.
std::string GetName(std::string_view path);
/// In lower case, with its dot.
std::string GetExtension(std::string_view path);

/// The assets that a JSON document refers to: every text in it that is the path of a file under "Assets/", but for
/// scenes, which are only ever loaded on request, and patterns with a "{0}". Sorted, and each once.
std::vector<std::string> FindReferences(const Value& document);

} // namespace Trunel::Engine::AssetPath
