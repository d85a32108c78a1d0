/*
 * Turns shapes and paints into pixels. A shape carries a box and a signed distance, and a paint
 * gives a colour for a point. Fill walks the pixels of the box, derives coverage from the
 * distance, and hands the paint's colour to Blend, which lays it over what is there. The other
 * drawing methods come down to that one Fill, and since each returns the canvas, calls can be
 * chained in painting order.
 */
#include "art/Canvas.h"

#include <algorithm>
#include <limits>

namespace Trunel::Art {
namespace {

// `reach` is half the size, so the box is twice as wide and high.
Rect BoundsAround(Vector2 center, Vector2 reach)
{
    return {center.x - reach.x, center.y - reach.y, 2 * reach.x, 2 * reach.y};
}

float DistanceToSegment(Vector2 point, Vector2 from, Vector2 to)
{
    const Vector2 along = to - from;
    // The lower limit keeps a segment of no length from dividing by zero: its share is then 0 and
    // the result is the distance to `from`. Circle relies on this.
    const float share = glm::dot(point - from, along) / std::max(glm::dot(along, along), 1e-6F);
    return glm::distance(point, from + along * std::clamp(share, 0.0F, 1.0F));
}

float LatticeValue(int x, int y, std::uint32_t seed)
{
    std::uint32_t hash =
        seed + static_cast<std::uint32_t>(x) * 0x9E3779B1U + static_cast<std::uint32_t>(y) * 0x85EBCA77U;
    hash = (hash ^ hash >> 15) * 0x2C1B3C6DU;
    hash = (hash ^ hash >> 12) * 0x297A2D39U;
    // The top 24 bits of the hash fit a float exactly, so the value is at least 0 and below 1.
    return static_cast<float>(hash >> 8) / (1 << 24);
}

Paint Solid(Color color)
{
    return [color](Vector2) { return color; };
}

} // namespace

Shape Circle(Vector2 center, float radius)
{
    return Line(center, center, 2 * radius);
}

Shape Ellipse(Vector2 center, Vector2 radii)
{
    return {BoundsAround(center, radii), [=](Vector2 point) {
                const Vector2 scaled = (point - center) / radii;
                const float level = glm::length(scaled);
                // An estimate that is exact on the outline and for circles: with both radii 10 and
                // a point 20 away, the level is 2 and the result 2 * 1 / 0.2 = 10. The middle
                // would be 0 / 0 and is answered apart.
                return level == 0 ? -std::min(radii.x, radii.y) : level * (level - 1) / glm::length(scaled / radii);
            }};
}

Shape Box(Rect rect, float cornerRadius)
{
    const Vector2 half = Vector2(rect.width, rect.height) * 0.5F;
    return {rect, [=](Vector2 point) {
                // Measured from the centre of the corner's circle. With a half size of 10, a
                // radius of 4 and a point 12 to the right, `beyond.x` is 6, and 6 - 4 leaves a
                // distance of 2.
                const Vector2 beyond = glm::abs(point - Vector2(rect.x, rect.y) - half) - half + cornerRadius;
                return glm::length(glm::max(beyond, 0.0F)) + std::min(std::max(beyond.x, beyond.y), 0.0F) -
                       cornerRadius;
            }};
}

Shape Line(Vector2 from, Vector2 to, float width)
{
    return {BoundsAround((from + to) * 0.5F, (glm::abs(to - from) + width) * 0.5F),
            [=](Vector2 point) { return DistanceToSegment(point, from, to) - width / 2; }};
}

// Needs at least one corner. The last corner is joined to the first.
Shape Polygon(std::vector<Vector2> corners)
{
    Vector2 low = corners.front();
    Vector2 high = low;
    for (const Vector2& corner : corners) {
        low = glm::min(low, corner);
        high = glm::max(high, corner);
    }
    return {BoundsAround((low + high) * 0.5F, (high - low) * 0.5F), [corners = std::move(corners)](Vector2 point) {
                float distance = std::numeric_limits<float>::max();
                bool isInside = false;
                Vector2 from = corners.back();
                for (const Vector2& to : corners) {
                    distance = std::min(distance, DistanceToSegment(point, from, to));
                    // Even-odd rule: every edge that crosses the point's height to its right flips
                    // the answer. The test also rules out level edges, which would divide by zero.
                    if ((from.y > point.y) != (to.y > point.y))
                        isInside ^= point.x < from.x + (to.x - from.x) * (point.y - from.y) / (to.y - from.y);
                    from = to;
                }
                return isInside ? -distance : distance;
            }};
}

Shape Grow(Shape shape, float margin)
{
    const Rect& inner = shape.Bounds;
    // Only the distance function is moved out, so `inner` can still be read.
    return {{inner.x - margin, inner.y - margin, inner.width + 2 * margin, inner.height + 2 * margin},
            [distance = std::move(shape.Distance), margin](Vector2 point) { return distance(point) - margin; }};
}

Color Rgb(std::uint32_t rgb, float alpha)
{
    const auto channel = [&](int shift) { return static_cast<float>(rgb >> shift & 0xFF) / 255; };
    return {channel(16), channel(8), channel(0), alpha};
}

Color Mix(Color a, Color b, float share)
{
    const float t = std::clamp(share, 0.0F, 1.0F);
    return {glm::mix(a.r, b.r, t), glm::mix(a.g, b.g, t), glm::mix(a.b, b.b, t), glm::mix(a.a, b.a, t)};
}

// `top` must differ from `bottom`. Mix clamps, so the end colours go on beyond both.
Paint VerticalGradient(float bottom, Color bottomColor, float top, Color topColor)
{
    return [=](Vector2 point) { return Mix(bottomColor, topColor, (point.y - bottom) / (top - bottom)); };
}

float Noise(Vector2 point, std::uint32_t seed, int octaves)
{
    const Vector2 corner = glm::floor(point);
    const Vector2Int cell = corner;
    // The eased share flattens out at the cell borders, so no creases show along the lattice.
    const Vector2 share = glm::smoothstep(0.0F, 1.0F, point - corner);
    const auto row = [&](int y) {
        return glm::mix(LatticeValue(cell.x, y, seed), LatticeValue(cell.x + 1, y, seed), share.x);
    };
    const float value = glm::mix(row(cell.y), row(cell.y + 1), share.y);
    // Each finer layer has half the feature size and the next seed. Three octaves weigh 0.6, 0.24
    // and 0.16, so the sum stays within 0 to 1.
    return octaves > 1 ? glm::mix(value, Noise(point * 2.0F, seed + 1, octaves - 1), 0.4F) : value;
}

Canvas& Canvas::Fill(const Paint& paint)
{
    const Vector2 size = m_Image.GetSize();
    // A distance of -1 gives full coverage at the default softness of 1.
    return Fill({{0, 0, size.x, size.y}, [](Vector2) { return -1.0F; }}, paint);
}

Canvas& Canvas::Fill(const Shape& shape, const Paint& paint, float softness)
{
    // Soft edges reach beyond the outline, so the box grows before it is cut to the image.
    const Rect area = Grow(shape, softness).Bounds;
    const int left = std::max(Math::FloorToInt(area.x), 0);
    const int right = std::min(Math::CeilToInt(area.x + area.width), m_Image.GetWidth());
    const int top = std::min(Math::CeilToInt(area.y + area.height), m_Image.GetHeight());
    for (int y = std::max(Math::FloorToInt(area.y), 0); y < top; ++y) {
        for (int x = left; x < right; ++x) {
            const Vector2 point = Vector2(x, y) + 0.5F;
            // Half at the outline, full at half the softness inside and none at half outside.
            // `softness` must not be 0.
            const float coverage = std::min(0.5F - shape.Distance(point) / softness, 1.0F);
            if (coverage > 0)
                Blend(x, y, paint(point) * Color{1, 1, 1, coverage});
        }
    }
    return *this;
}

Canvas& Canvas::Fill(const Shape& shape, Color color, float softness)
{
    return Fill(shape, Solid(color), softness);
}

Canvas& Canvas::Outlined(const Shape& shape, const Paint& paint, Color border, float borderWidth)
{
    // The border's colour fills the whole grown shape, so it shows through a translucent paint.
    return Fill(Grow(shape, borderWidth), border).Fill(shape, paint);
}

Canvas& Canvas::Outlined(const Shape& shape, Color color, Color border, float borderWidth)
{
    return Outlined(shape, Solid(color), border, borderWidth);
}

void Canvas::Blend(int x, int y, Color color)
{
    Engine::Pixel& pixel = m_Image.At(x, y);
    const Color below = pixel.ToColor();
    const float alpha = color.a + below.a * (1 - color.a);
    if (alpha <= 0)
        return;
    // Colours are not multiplied by alpha. Half over half gives an alpha of 0.75 and a share of
    // 0.5 / 0.75, two thirds of the new colour. Over an empty pixel the share is 1.
    Color mixed = Mix(below, color, color.a / alpha);
    mixed.a = alpha;
    pixel = Engine::Pixel::From(mixed);
}

} // namespace Trunel::Art
