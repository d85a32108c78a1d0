#pragma once

#include "platform/engine/render/Image.h"
#include "platform/uikit/package/Descriptor.h"

namespace Trunel::UiKit {

/// Lays images out on one picture, in rows from the tallest to the lowest.
class AtlasBuilder {
public:
    struct Atlas {
        Engine::Image Pixels;
        std::vector<ImageDefinition> Images;
    };

    void Add(std::string name, Engine::Image pixels, bool isRotated);
    /// Throws std::invalid_argument when they need more room than a texture has.
    Atlas Build();

private:
    struct Entry {
        ImageDefinition Region;
        Engine::Image Pixels;
    };

    /// Returns the size of the atlas.
    Vector2Int Arrange();
    static void Copy(const Entry& entry, Engine::Image& atlas);

    std::vector<Entry> m_Entries;
};

} // namespace Trunel::UiKit
