#pragma once

#include "platform/engine/render/Material.h"

#include <map>
#include <optional>

namespace Trunel::Skeletons {

/// A rectangle of an atlas, worn by a slot.
struct Attachment {
    std::shared_ptr<Engine::Material> Page;
    /// In pixels from the bottom left of the page's texture.
    Vector2Int Corner{0};
    Vector2Int Size{0};
    /// Of its centre from the bone.
    Vector2 Offset{0};
};

/// Attachments by slot index and name.
struct Skin {
    std::string Name;
    std::map<std::pair<int, std::string>, Attachment> Attachments;

    /// The other skin's attachments win.
    void Add(const Skin& other);
    const Attachment* Find(int slot, const std::string& name) const;
};

struct RepackedSkin {
    std::shared_ptr<Skin> Result;
    std::shared_ptr<Engine::Material> Page;
    std::shared_ptr<Engine::Texture> Atlas;
};

/// A copy of the skin on one new atlas of at most 1024 pixels a side, with a copy of `look` as its material. Empty
/// when the skin does not fit.
std::optional<RepackedSkin> Repack(const Skin& skin, std::string name, const Engine::Material& look);

} // namespace Trunel::Skeletons
