/*
 * Turns resource paths into files below the app's "Resources" folder. Load and LoadAsync first
 * search the folder for the missing extension, then pass the full asset path to FindSource and the
 * source to AssetLoader. LoadText goes to FindSource directly with a fixed list of extensions and
 * makes a new TextAsset on each successful call. FindSource only checks that the file is there;
 * its content is read when the source's Read is called.
 */
#include "platform/engine/asset/BuiltInResources.h"

#include "platform/base/File.h"
#include "platform/engine/asset/AssetLoader.h"
#include "platform/engine/asset/AssetPath.h"
#include "platform/engine/core/Console.h"
#include "platform/engine/core/Tasks.h"

#include <fmt/format.h>

namespace Trunel::Engine {
namespace {

std::string GetResourcesFolder()
{
    return Host::Get().GetOptions().AppPath / "Resources/";
}

bool IsResourceFile(const std::filesystem::path& file)
{
    std::error_code error;
    return std::filesystem::is_regular_file(file, error);
}

/// The full asset path that a resource path stands for, or the empty text.
std::string FindResourceAssetPath(const std::string& resourcesFolder, const std::string& resourcePath)
{
    if (!StaysInsideDirectory(resourcePath))
        return {};
    const std::filesystem::path wanted = resourcesFolder + resourcePath;
    std::optional<std::string> extension;
    std::error_code error;
    // With an error code, a folder that cannot be opened gives an empty iteration instead of an
    // exception, and so the empty text.
    for (const std::filesystem::path& file : std::filesystem::directory_iterator(wanted.parent_path(), error)) {
        // Directory order is unspecified, so the smallest extension is kept to make the choice
        // stable: for "Units/Knight" with Knight.template and Knight.png there, ".png" wins and
        // the result is "Assets/Resources/Units/Knight.png".
        if (file.stem() == wanted.filename() && IsResourceFile(file) && (!extension || file.extension() < *extension))
            extension = file.extension();
    }
    return extension ? fmt::format("{}{}{}", AssetPath::ResourcesRoot, resourcePath, *extension) : "";
}

} // namespace

std::shared_ptr<TextAsset> BuiltInResources::LoadText(std::string_view resourcePath)
{
    // The order is the precedence: with both Notes.json and Notes.txt there, the text file is
    // read.
    for (const char* extension : {"txt", "bytes", "xml", "json"}) {
        if (const auto source = FindSource(fmt::format("{}{}.{}", AssetPath::ResourcesRoot, resourcePath, extension)))
            return std::make_shared<TextAsset>(source->Read());
    }
    return nullptr;
}

std::shared_ptr<Asset> BuiltInResources::Load(std::string_view resourcePath)
{
    // When nothing was found the path is empty, which fails FindSource's prefix test and ends in
    // null.
    const auto source = FindSource(FindResourceAssetPath(GetResourcesFolder(), std::string(resourcePath)));
    return source ? AssetLoader::Load(*source) : nullptr;
}

std::shared_ptr<AssetRequest> BuiltInResources::LoadAsync(std::string_view resourcePath)
{
    auto request = std::make_shared<AssetRequest>();
    // The path is copied into a string because the caller's view may be gone when the task runs.
    Tasks::Run(std::bind_front(FindResourceAssetPath, GetResourcesFolder(), std::string(resourcePath)),
               [request](TaskResult<std::string>& found) {
                   std::optional<AssetSource> source;
                   Guarded([&] { source = FindSource(found.Take()); });
                   // Called for an empty source too, so that finishing the request is left to
                   // AssetLoader in either case.
                   AssetLoader::LoadAsync(source, std::bind_front(&AssetRequest::Finish, request));
               });
    return request;
}

std::optional<AssetSource> BuiltInResources::FindSource(const std::string& assetPath)
{
    if (!assetPath.starts_with(AssetPath::ResourcesRoot) || !StaysInsideDirectory(assetPath))
        return std::nullopt;
    // The prefix test above makes this substr valid: "Assets/Resources/Units/Knight.template"
    // becomes "Units/Knight.template" below the folder.
    const std::filesystem::path file = GetResourcesFolder() + assetPath.substr(AssetPath::ResourcesRoot.size());
    if (!IsResourceFile(file))
        return std::nullopt;
    return AssetSource{assetPath, "", [file] { return File::ReadAll(file); }};
}

} // namespace Trunel::Engine
