#include "platform/engine/asset/BuiltInResources.h"

#include "platform/base/File.h"
#include "platform/engine/core/Host.h"

#include <fmt/format.h>

namespace Trunel::Engine {

std::shared_ptr<TextAsset> BuiltInResources::LoadText(std::string_view resourcePath)
{
    if (!StaysInsideDirectory(resourcePath))
        return nullptr;
    for (const char* extension : {"txt", "bytes", "xml", "json"}) {
        const auto path =
            fmt::format("{}/Resources/{}.{}", Host::Get().GetOptions().AppPath.native(), resourcePath, extension);
        if (std::filesystem::is_regular_file(path))
            return std::make_shared<TextAsset>(File::ReadAll(path));
    }
    return nullptr;
}

} // namespace Trunel::Engine
