/*
 * Looks up and merges attachments, and repacks a skin onto an atlas of its own. Repack copies the
 * skin, has Shelve choose a place for each attachment, and then lets CopyRegion bring the pixels
 * over from the old pages. Placements point straight into the copy's map, so the copied
 * attachments are rewritten in place while the source skin stays as it was.
 */
#include "platform/skeleton/Skin.h"

#include "platform/engine/render/Texture2D.h"

#include <algorithm>
#include <bit>

namespace Trunel::Skeletons {
namespace {

constexpr int MaxAtlasSide = 1024;
/// Around each region, so twice this lies between two.
constexpr int Border = 1;

struct Placement {
    Attachment* Region;
    Vector2Int Corner{0};
};

/// Fills shelves, tallest region first, and returns the size that they take.
Vector2Int Shelve(std::vector<Placement>& placements)
{
    std::ranges::stable_sort(placements, std::greater(), [](const Placement& p) { return p.Region->Size.y; });
    Vector2Int cursor(0);
    // Never zero, so an empty skin still gets an atlas of one pixel.
    Vector2Int extent(1);
    for (Placement& placement : placements) {
        const Vector2Int size = placement.Region->Size + 2 * Border;
        // With regions of 600 by 300 and 500 by 200, the padded widths 602 and 502 exceed 1024
        // together, so the second starts a shelf at y 302 and its corner is (1, 303). The extent
        // becomes 602 by 504.
        if (cursor.x + size.x > MaxAtlasSide)
            cursor = {0, extent.y};
        placement.Corner = cursor + Border;
        extent = glm::max(extent, cursor + size);
        cursor.x += size.x;
    }
    return extent;
}

/// The border gets the region's old neighbours, so that filtering gives the same colours as before.
void CopyRegion(const Placement& placement, Engine::Image& atlas)
{
    const Attachment& region = *placement.Region;
    const auto texture = region.Page->GetMainTexture();
    if (!texture || texture->GetImage().IsEmpty())
        return;
    for (int y = -Border; y < region.Size.y + Border; ++y) {
        for (int x = -Border; x < region.Size.x + Border; ++x) {
            // Beyond the page's edge there is no neighbour, so the edge pixel is repeated.
            const Vector2Int from = glm::clamp(region.Corner + Vector2Int(x, y), Vector2Int(0), texture->GetSize() - 1);
            atlas.At(placement.Corner.x + x, placement.Corner.y + y) = texture->GetImage().At(from.x, from.y);
        }
    }
}

} // namespace

void Skin::Add(const Skin& other)
{
    for (const auto& [key, attachment] : other.Attachments)
        Attachments.insert_or_assign(key, attachment);
}

const Attachment* Skin::Find(int slot, const std::string& name) const
{
    const auto found = Attachments.find({slot, name});
    return found == Attachments.end() ? nullptr : &found->second;
}

std::optional<RepackedSkin> Repack(const Skin& skin, std::string name, const Engine::Material& look)
{
    const auto result = std::make_shared<Skin>(Skin{std::move(name), skin.Attachments});
    std::vector<Placement> placements;
    for (auto& [key, attachment] : result->Attachments)
        placements.push_back({&attachment});
    const Vector2Int extent = Shelve(placements);
    // A single region wider or taller than 1022 pixels ends up here too, as its border takes it
    // past the limit.
    if (extent.x > MaxAtlasSide || extent.y > MaxAtlasSide)
        return std::nullopt;

    // Powers of two keep the texture coordinates exact.
    const auto side = [](int pixels) { return static_cast<int>(std::bit_ceil(static_cast<unsigned>(pixels))); };
    const auto atlas = std::make_shared<Engine::Texture2D>(side(extent.x), side(extent.y));
    if (const auto original = look.GetMainTexture())
        atlas->SetFilterMode(original->GetFilterMode());
    const auto page = look.Clone();
    page->SetMainTexture(atlas);
    for (const Placement& placement : placements) {
        // The copy reads the old page and corner, so it must come before the two lines that
        // replace them.
        CopyRegion(placement, atlas->EditImage());
        placement.Region->Page = page;
        placement.Region->Corner = placement.Corner;
    }
    return RepackedSkin{result, page, atlas};
}

} // namespace Trunel::Skeletons
