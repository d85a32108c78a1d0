/*
 * Packs images into one picture and writes each with its margin. Build has Arrange sort the
 * entries and set their positions before it copies any pixels, so the images are listed in packing
 * order and not in the order they were added. Positions count from the top of the atlas.
 */
#include "platform/uikit/package/AtlasBuilder.h"

namespace Trunel::UiKit {
namespace {

/// Each image has its edge repeated around it, so that filtering never reaches a neighbour.
constexpr int AtlasMargin = 1;

} // namespace

void AtlasBuilder::Add(std::string name, Engine::Image pixels, bool isRotated)
{
    const Vector2Int size = pixels.GetSize();
    m_Entries.push_back({{std::move(name), 0, {}, size, isRotated}, std::move(pixels)});
}

AtlasBuilder::Atlas AtlasBuilder::Build()
{
    Atlas atlas{Engine::Image(Arrange()), {}};
    for (const Entry& entry : m_Entries) {
        Copy(entry, atlas.Pixels);
        atlas.Images.push_back(entry.Region);
    }
    return atlas;
}

Vector2Int AtlasBuilder::Arrange()
{
    const auto roomFor = [](const Entry& entry) { return entry.Region.GetFootprint() + 2 * AtlasMargin; };
    // Stable, so images of equal height keep the order they were added in and the same input gives
    // the same atlas.
    std::ranges::stable_sort(m_Entries, std::greater(), [&](const Entry& entry) { return roomFor(entry).y; });
    double area = 0;
    int widest = 0;
    for (const Entry& entry : m_Entries) {
        area += roomFor(entry).x * roomFor(entry).y;
        widest = std::max(widest, roomFor(entry).x);
    }
    // Aims at a square, but never narrower than the widest image. Four images of 10 by 10 need 12
    // by 12 each, 576 in all, so rows are 24 wide and hold two.
    const int rowWidth = std::max(widest, Math::CeilToInt(std::sqrt(area)));

    Vector2Int next;
    // Starting at 1 gives a builder without images a picture of one pixel instead of none.
    Vector2Int size(1);
    for (Entry& entry : m_Entries) {
        // The tallest come first, so size.y is already the lower edge of the current row, and the
        // next one can start there.
        if (next.x + roomFor(entry).x > rowWidth)
            next = {0, size.y};
        entry.Region.Position = next + AtlasMargin;
        size = glm::max(size, next + roomFor(entry));
        next.x += roomFor(entry).x;
    }
    return size;
}

void AtlasBuilder::Copy(const Entry& entry, Engine::Image& atlas)
{
    const ImageDefinition& region = entry.Region;
    const Vector2Int footprint = region.GetFootprint();
    // The rows of a picture count from the bottom.
    const int bottom = atlas.GetHeight() - region.Position.y - footprint.y;
    for (int y = -AtlasMargin; y < footprint.y + AtlasMargin; ++y) {
        for (int x = -AtlasMargin; x < footprint.x + AtlasMargin; ++x) {
            // Clamping sends the pixels of the margin to the nearest one of the image, which
            // repeats its edge and corners.
            const Vector2Int inside = glm::clamp(Vector2Int(x, y), Vector2Int(0), footprint - 1);
            // A quarter turn anticlockwise. A picture 3 wide and 2 high has a footprint of 2 by 3,
            // where its pixel (0, 1) lands at (0, 0) and its pixel (0, 0) at (1, 0).
            const Vector2Int from = region.Rotated ? Vector2Int(inside.y, footprint.x - 1 - inside.x) : inside;
            atlas.At(region.Position.x + x, bottom + y) = entry.Pixels.At(from.x, from.y);
        }
    }
}

} // namespace Trunel::UiKit
