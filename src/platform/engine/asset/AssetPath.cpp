/*
 * Picks asset paths out of parsed documents by descending through lists and map values and
 * collecting matching strings in a set, which gives the sorted, duplicate-free result.
 */
#include "platform/engine/asset/AssetPath.h"

#include "platform/base/Strings.h"

#include <filesystem>
#include <set>

namespace Trunel::Engine::AssetPath {
namespace {

bool IsReference(std::string_view text)
{
    // "Assets/Units" fails because it has no extension, and "Assets/Units/{0}.png" fails because
    // of the brace, while "Assets/Units/Knight.png" passes.
    return text.starts_with(Root) && !GetExtension(text).empty() && !IsScene(text) && text.find('{') == text.npos;
}

void CollectReferences(const Value& value, std::set<std::string>& paths)
{
    if (value.IsList()) {
        for (const Value& element : value.AsList())
            CollectReferences(element, paths);
    } else if (value.IsMap()) {
        // Only the values are searched; a path used as a map key is not collected.
        for (const auto& [key, entry] : value.AsMap())
            CollectReferences(entry, paths);
    } else if (value.IsString() && IsReference(value.AsString())) {
        paths.insert(value.AsString());
    }
}

} // namespace

std::string GetName(std::string_view path)
{
    return std::filesystem::path(path).stem();
}

std::string GetExtension(std::string_view path)
{
    return Strings::ToLower(std::filesystem::path(path).extension().native());
}

std::vector<std::string> FindReferences(const Value& document)
{
    std::set<std::string> paths;
    CollectReferences(document, paths);
    return {paths.begin(), paths.end()};
}

} // namespace Trunel::Engine::AssetPath
