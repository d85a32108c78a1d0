#pragma once

#include "platform/base/Bytes.h"
#include "platform/uikit/package/Definitions.h"

namespace Trunel::UiKit {

struct AtlasDefinition {
    std::string File;
    Vector2Int Size;

    template <class Fields>
    void Describe(Fields& fields)
    {
        fields("File", File);
        fields("Size", Size);
    }
};

struct ImageDefinition {
    std::string Name;
    /// An index into the package's atlases.
    int Atlas = 0;
    /// The top left of the region, in pixels from the top left of the atlas.
    Vector2Int Position;
    /// The right way up.
    Vector2Int Size;
    bool Rotated = false;

    /// The size of the region.
    Vector2Int GetFootprint() const { return Rotated ? Vector2Int(Size.y, Size.x) : Size; }

    template <class Fields>
    void Describe(Fields& fields)
    {
        fields("Name", Name);
        fields("Atlas", Atlas);
        fields("Position", Position);
        fields("Size", Size);
        fields("Rotated", Rotated);
    }
};

struct SoundDefinition {
    std::string Name;
    std::string File;

    template <class Fields>
    void Describe(Fields& fields)
    {
        fields("Name", Name);
        fields("File", File);
    }
};

/// Everything about a package except its pixels and sounds, which are files of their own.
struct Descriptor {
    std::string Name;
    /// Names of packages.
    std::vector<std::string> Dependencies;
    std::vector<AtlasDefinition> Atlases;
    std::vector<ImageDefinition> Images;
    std::vector<SoundDefinition> Sounds;
    std::vector<ComponentDefinition> Components;

    // Both throw FormatError for what is not a sound descriptor.
    static Descriptor Read(ByteSpan bytes);
    Bytes Write() const;

    template <class Fields>
    void Describe(Fields& fields)
    {
        fields("Name", Name);
        fields("Dependencies", Dependencies);
        fields("Atlases", Atlases);
        fields("Images", Images);
        fields("Sounds", Sounds);
        fields("Components", Components);
    }
};

} // namespace Trunel::UiKit
