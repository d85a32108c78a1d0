/*
 * Compiles the UI packages found in a copy of the tree, and edits the tree itself. What a package
 * reads comes from the copy and leaves the tree, and what it produces is added beside its source.
 * Since the copy stays unchanged, the order of the packages does not decide what they can read.
 */
#include "pack/UiPackages.h"

#include "pack/PackError.h"
#include "platform/base/FormatError.h"
#include "platform/uikit/package/Compiler.h"
#include "ui/package/UIPackageSettings.h"

#include <fmt/format.h>

namespace Trunel::Pack {
namespace {

constexpr std::string_view UiPackageExtension = ".uikit";

void CompileUiPackage(const std::filesystem::path& source, const FileTree& sources, FileTree& results)
{
    // Names are relative to the package's folder: for "ui/Main.uikit", "../img/a.png" is
    // normalized to the key "img/a.png". Erasing a file that another package took already does
    // nothing.
    const auto take = [&](const std::string& name) {
        const std::string path = (source.parent_path() / name).lexically_normal();
        const auto found = sources.find(path);
        if (found == sources.end())
            throw FormatError(fmt::format("There is no file {}.", name));
        results.erase(path);
        return found->second;
    };
    // For "ui/Main.uikit", the ending "_a.png" gives "ui/Main_a.png". A path in `sources` is
    // refused even when a package has taken that file.
    const auto add = [&](const std::string& ending, const Bytes& content) {
        const std::string path = std::filesystem::path(source).replace_extension().native() + ending;
        if (sources.contains(path) || !results.emplace(path, content).second)
            throw FormatError(fmt::format("Another file makes the asset {} too.", path));
    };

    const UiKit::CompiledPackage package = UiKit::CompilePackage(source.stem(), take(source.filename()).Text(), take);
    add(UIPackageSettings().UiKitTailName, package.Descriptor);
    for (const auto& [name, content] : package.Files)
        add('_' + name, content);
}

} // namespace

void CompileUiPackages(FileTree& files, const std::filesystem::path& folder)
{
    // Packages read from the files as they were, so that two may share an image.
    const FileTree sources = files;
    for (const auto& source : sources) {
        if (source.first.ends_with(UiPackageExtension))
            WorkOn(folder / source.first, [&] { CompileUiPackage(source.first, sources, files); });
    }
}

} // namespace Trunel::Pack
