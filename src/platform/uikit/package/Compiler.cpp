/*
 * Turns a package's JSON source into a descriptor and the files it refers to. The JSON is loaded
 * through the Describe field lists, then one PackageCompiler fills a Descriptor with the
 * definitions, the atlases, the sounds and at last what the children refer to. That order matters,
 * because references are looked up among the items gathered before. Compile moves the files out at
 * its end, so a compiler serves for one package.
 */
#include "platform/uikit/package/Compiler.h"

#include "platform/base/Json.h"
#include "platform/base/Strings.h"
#include "platform/engine/scene/Fields.h"
#include "platform/uikit/package/AtlasBuilder.h"

#include <fmt/format.h>

#include <filesystem>

namespace Trunel::UiKit {
namespace {

// One atlas to build. The images are paths for the source reader, and a file name without its
// extension becomes the item's name: "ui/star.png" is referred to as "star".
struct AtlasSource {
    std::string Name;
    std::vector<std::string> Images;
    std::vector<std::string> RotatedImages;

    void Describe(Engine::Fields& fields)
    {
        fields("Name", Name);
        fields("Images", Images);
        fields("RotatedImages", RotatedImages);
    }
};

// The root of the JSON. Its components have the descriptor's own form and are copied as they are,
// while atlases and sounds are still to be read from their paths.
struct PackageSource {
    std::vector<std::string> Dependencies;
    std::vector<AtlasSource> Atlases;
    std::vector<std::string> Sounds;
    std::vector<ComponentDefinition> Components;

    void Describe(Engine::Fields& fields)
    {
        fields("Dependencies", Dependencies);
        fields("Atlases", Atlases);
        fields("Sounds", Sounds);
        fields("Components", Components);
    }
};

class PackageCompiler {
public:
    PackageCompiler(const std::string& name, const SourceReader& readFile) : m_ReadFile(readFile)
    {
        m_Descriptor.Name = name;
    }

    CompiledPackage Compile(const PackageSource& source)
    {
        m_Descriptor.Dependencies = source.Dependencies;
        m_Descriptor.Components = source.Components;
        for (const AtlasSource& atlas : source.Atlases)
            AddAtlas(atlas);
        // The folder is dropped: "audio/click.ogg" becomes the item "click" with the file
        // "click.ogg". Two sounds with the same file name in different folders are therefore
        // refused by AddFile.
        for (const std::filesystem::path sound : source.Sounds) {
            m_Descriptor.Sounds.push_back({sound.stem(), sound.filename()});
            AddFile(sound.filename(), m_ReadFile(sound));
        }
        // Comes after the atlases and sounds, which Follow searches, and before the descriptor is
        // written, since it may add dependencies.
        for (const ComponentDefinition& component : source.Components) {
            for (const ElementDefinition& child : component.Children) {
                Follow(child.Source);
                Follow(child.ClickSound);
            }
        }
        return {m_Descriptor.Write(), std::move(m_Files)};
    }

private:
    void AddAtlas(const AtlasSource& source)
    {
        AtlasBuilder builder;
        for (const std::filesystem::path path : source.Images)
            builder.Add(path.stem(), ReadImage(path), false);
        for (const std::filesystem::path path : source.RotatedImages)
            builder.Add(path.stem(), ReadImage(path), true);

        const AtlasBuilder::Atlas atlas = builder.Build();
        for (ImageDefinition image : atlas.Images) {
            // The atlas itself is added only after its images, so the count so far is the index it
            // will have, 0 for the first.
            image.Atlas = static_cast<int>(m_Descriptor.Atlases.size());
            m_Descriptor.Images.push_back(std::move(image));
        }
        m_Descriptor.Atlases.push_back({source.Name + ".png", atlas.Pixels.GetSize()});
        AddFile(source.Name + ".png", atlas.Pixels.EncodePng());
    }

    Engine::Image ReadImage(const std::string& path) const
    {
        // Decoding does not know which file it was given, so the path is put before its message.
        // Other exceptions pass through unchanged.
        try {
            return Engine::Image::Decode(m_ReadFile(path));
        } catch (const FormatError& error) {
            throw FormatError(fmt::format("{}: {}", path, error.what()));
        }
    }

    void AddFile(const std::string& name, Bytes content)
    {
        // Atlases and sounds share one set of names, so an atlas "click" clashes with a file
        // "click.png". A taken name makes emplace report false and keep the first content, which
        // is turned into an error here.
        if (name.find('/') != std::string::npos || !m_Files.emplace(name, std::move(content)).second)
            throw FormatError(fmt::format("The file name \"{}\" has a slash or is taken.", name));
    }

    /// An item of this package must exist, and another package becomes a dependency.
    void Follow(const std::string& reference)
    {
        if (reference.empty())
            return;
        // The first slash parts package from item, and a name without one belongs to this package.
        // In a package "Shop", both "Star" and "Shop/Star" look for "Star" here, while
        // "Common/Star" makes "Common" a dependency.
        const std::size_t slash = reference.find('/');
        const bool isUrl = slash != std::string::npos;
        const std::string package = isUrl ? reference.substr(0, slash) : m_Descriptor.Name;
        if (package != m_Descriptor.Name) {
            // Listed once, however many children refer to it or if the source names it already.
            // Whether that package has the item is not checked.
            if (std::ranges::count(m_Descriptor.Dependencies, package) == 0)
                m_Descriptor.Dependencies.push_back(package);
            return;
        }
        const std::string name = isUrl ? reference.substr(slash + 1) : reference;
        const auto isAmong = [&](const auto& items) {
            return std::ranges::any_of(items, [&](const auto& item) { return item.Name == name; });
        };
        if (!isAmong(m_Descriptor.Images) && !isAmong(m_Descriptor.Sounds) && !isAmong(m_Descriptor.Components))
            throw FormatError(fmt::format("There is no item \"{}\".", reference));
    }

    // Refers to the caller's reader, which must outlive this object.
    const SourceReader& m_ReadFile;
    Descriptor m_Descriptor;
    std::map<std::string, Bytes> m_Files;
};

} // namespace

CompiledPackage CompilePackage(const std::string& name, std::string_view json, const SourceReader& readFile)
{
    PackageSource source;
    // Some editors put a byte order mark before the text. It is not part of the JSON, so it is cut
    // off before parsing.
    Engine::Fields::Load(source, Json::Parse(Strings::WithoutByteOrderMark(json)));
    return PackageCompiler(name, readFile).Compile(source);
}

} // namespace Trunel::UiKit
