/*
 * Draws triangle lists into an image on the processor. Each batch sets up a Sampler for its
 * texture, if it has one, and a Triangle for every three vertices. A Triangle snaps its corners to
 * a fixed grid, fits linear gradients for texture coordinates and tints, then finds the covered
 * columns of each row and blends them into the target. Coverage is decided in integers, so
 * triangles that share an edge neither overlap nor leave a gap. A whole frame is the scene,
 * stretched if needed, with the overlay on top.
 */
#include "platform/engine/render/backend/Rasterizer.h"

#include "platform/engine/app/QualitySettings.h"

#include <algorithm>
#include <array>
#include <optional>

namespace Trunel::Engine {
namespace {

// Corners snap to this fraction of a pixel, so that coverage is decided in exact integers.
constexpr std::int64_t SubPixels = 256;
// Texture coordinates and colours have this many bits of fraction.
constexpr int FractionBits = 24;
constexpr std::int64_t FixedOne = std::int64_t{1} << FractionBits;

using FixedPoint = glm::vec<2, std::int64_t>;

// Rounds down where plain division rounds towards zero: -7 by 2 gives -4, not -3. The divisor must
// be positive.
std::int64_t FloorDivide(std::int64_t dividend, std::int64_t divisor)
{
    return dividend / divisor - (dividend % divisor < 0 ? 1 : 0);
}

/// The product of two channels, rounded.
int Scale(int a, int b)
{
    // Divides by 255 without a division, and 255 leaves the other factor unchanged: 255 * 255 +
    // 128 is 65153, plus 254 is 65407, and shifted gives 255.
    const int product = a * b + 128;
    return (product + (product >> 8)) >> 8;
}

Pixel MakePixel(int r, int g, int b, int a)
{
    using Byte = std::uint8_t;
    return {static_cast<Byte>(r), static_cast<Byte>(g), static_cast<Byte>(b), static_cast<Byte>(a)};
}

Pixel Blend(Pixel source, Pixel behind, BlendMode mode)
{
    const int alpha = source.a;
    if (mode == BlendMode::Additive) {
        // Light is weighted by its alpha and stops at 255 instead of wrapping round. The alpha
        // behind is kept.
        const auto add = [&](int light, int base) { return std::min(base + Scale(light, alpha), 255); };
        return MakePixel(add(source.r, behind.r), add(source.g, behind.g), add(source.b, behind.b), behind.a);
    }
    if (mode == BlendMode::Replace || alpha == 255)
        return source;
    // The sum cannot pass 255, as even two full channels give alpha + (255 - alpha). An alpha of 0
    // leaves the pixel behind as it was.
    const auto mix = [&](int over, int under) { return Scale(over, alpha) + Scale(under, 255 - alpha); };
    return MakePixel(mix(source.r, behind.r), mix(source.g, behind.g), mix(source.b, behind.b), mix(255, behind.a));
}

class Sampler {
public:
    Sampler(const Image& image, FilterMode filter, Channels channels)
        : m_Pixels(image.GetPixels().data()), m_Size(image.GetSize()), m_Filter(filter), m_Channels(channels)
    {
    }

    Vector2Int GetSize() const { return m_Size; }

    /// At a point given in texture pixels.
    Pixel Sample(std::int64_t u, std::int64_t v) const
    {
        // The channels are read after filtering, so the blend works on the stored values. The
        // shift rounds down, also for points below zero.
        return ReadChannels(m_Filter == FilterMode::Point ? At(u >> FractionBits, v >> FractionBits) : Filter(u, v),
                            m_Channels);
    }

private:
    Pixel At(std::int64_t x, std::int64_t y) const
    {
        // Points outside the image take the nearest edge pixel, so Filter may ask for neighbours
        // beyond the border.
        return m_Pixels[std::clamp<std::int64_t>(y, 0, m_Size.y - 1) * m_Size.x +
                        std::clamp<std::int64_t>(x, 0, m_Size.x - 1)];
    }

    Pixel Filter(std::int64_t u, std::int64_t v) const
    {
        // In 256ths of a pixel from the first centre, rounded so that art drawn at its own size stays exact.
        const std::int64_t x = (u - FixedOne / 2 + FixedOne / 512) >> (FractionBits - 8);
        const std::int64_t y = (v - FixedOne / 2 + FixedOne / 512) >> (FractionBits - 8);
        // The low 8 bits are the weight of the next pixel, and the rest is the index. For u at
        // 2.75 pixels, x is 576: pixel 2 with weight 192 and pixel 3 with weight 64.
        const int right = static_cast<int>(x & 255);
        const int up = static_cast<int>(y & 255);
        const Pixel p00 = At(x >> 8, y >> 8);
        // The full mix would give the same value here, so this only saves three reads.
        if (right == 0 && up == 0)
            return p00;
        const Pixel p10 = At((x >> 8) + 1, y >> 8);
        const Pixel p01 = At(x >> 8, (y >> 8) + 1);
        const Pixel p11 = At((x >> 8) + 1, (y >> 8) + 1);
        const auto mix = [&](std::uint8_t Pixel::* c) {
            const int lower = p00.*c * (256 - right) + p10.*c * right;
            const int upper = p01.*c * (256 - right) + p11.*c * right;
            // The weights of both directions multiply to 65536 in all, and adding half of that
            // rounds the shift to the nearest value.
            return (lower * (256 - up) + upper * up + 32768) >> 16;
        };
        return MakePixel(mix(&Pixel::r), mix(&Pixel::g), mix(&Pixel::b), mix(&Pixel::a));
    }

    // Borrowed, so the image must outlive the sampler and keep its pixels where they are.
    const Pixel* m_Pixels;
    Vector2Int m_Size;
    FilterMode m_Filter;
    Channels m_Channels;
};

/// A value that runs linearly over a triangle.
struct Gradient {
    // The value at the target's top left corner, not at a corner of the triangle.
    double AtOrigin = 0;
    double PerColumn = 0;
    double PerRow = 0;

    std::int64_t At(std::int64_t x, std::int64_t y) const
    {
        // Taken at the pixel's centre, hence the halves.
        return ToFixed(AtOrigin + PerColumn * (static_cast<double>(x) + 0.5) + PerRow * (static_cast<double>(y) + 0.5));
    }
    std::int64_t Step() const { return ToFixed(PerColumn); }

    // Only a sliver, whose rows are one pixel long, has a step that the limit changes.
    static std::int64_t ToFixed(double value) { return std::llround(std::clamp(value, -1e5, 1e5) * FixedOne); }
};

class Triangle {
public:
    Triangle(std::span<const ScreenVertex, 3> vertices, Vector2Int textureSize)
    {
        for (std::size_t i = 0; i < 3; ++i) {
            const Vector2 position = vertices[i].Position;
            // At 256 steps a pixel, 10.3 becomes 2637. All coverage and gradients use the snapped
            // corners, so vertices at the same position agree exactly.
            m_Corners[i] = {std::llround(position.x * SubPixels), std::llround(position.y * SubPixels)};
        }
        const FixedPoint first = m_Corners[1] - m_Corners[0];
        const FixedPoint second = m_Corners[2] - m_Corners[0];
        // The sign tells which way the corners wind, and both ways are drawn. Zero means that
        // there is nothing to cover, and Fit would divide by it.
        m_TwiceArea = first.x * second.y - first.y * second.x;
        if (m_TwiceArea == 0)
            return;

        const auto fit = [&](auto valueOf) {
            return Fit(valueOf(vertices[0]), valueOf(vertices[1]), valueOf(vertices[2]));
        };
        // In texture pixels rather than 0 to 1, as the sampler expects.
        m_U = fit([&](const ScreenVertex& vertex) { return double{vertex.Uv.x} * textureSize.x; });
        m_V = fit([&](const ScreenVertex& vertex) { return double{vertex.Uv.y} * textureSize.y; });
        m_Tint = vertices[0].Tint;
        m_IsShaded = vertices[1].Tint != m_Tint || vertices[2].Tint != m_Tint;
        constexpr std::array channels{&Pixel::r, &Pixel::g, &Pixel::b, &Pixel::a};
        // The added half turns the rounding down in ShadeAt into rounding to nearest. Evenly
        // tinted triangles skip these fits.
        for (std::size_t i = 0; m_IsShaded && i < channels.size(); ++i)
            m_Shades[i] = fit([&](const ScreenVertex& vertex) { return vertex.Tint.*channels[i] + 0.5; });
    }

    void Draw(Image& target, const Sampler* sampler, BlendMode mode, bool isRedOnly) const
    {
        if (m_TwiceArea == 0)
            return;
        const auto [top, bottom] = std::minmax({m_Corners[0].y, m_Corners[1].y, m_Corners[2].y});
        // The row that holds the lowest corner is included, within the target. FindSpan returns an
        // empty span if its centre is not covered.
        const std::int64_t endRow = std::min<std::int64_t>(bottom / SubPixels + 1, target.GetHeight());
        for (std::int64_t y = top / SubPixels; y < endRow; ++y) {
            const auto [begin, end] = FindSpan(y, target.GetWidth());
            if (begin >= end)
                continue;
            // Rows here count from the top but an image's count from the bottom, so in a target
            // 100 high, row 0 is image row 99.
            const std::span row(&target.At(static_cast<int>(begin), target.GetHeight() - 1 - static_cast<int>(y)),
                                static_cast<std::size_t>(end - begin));
            DrawRow(row, begin, y, sampler, mode);
            // Done after blending each row, so that later triangles find only red behind them,
            // with full alpha.
            if (isRedOnly)
                std::ranges::transform(row, row.begin(), [](Pixel pixel) { return Pixel{pixel.r, 0, 0, 255}; });
        }
    }

private:
    // Finds the plane through the values at the three corners. For corners (0, 0), (4, 0) and (0,
    // 4) with values 0, 8 and 0, perColumn is 8 * 1024 / 4096 = 2 and perRow is 0. Reversed
    // winding flips both the numerators and the area, so the result stays the same.
    Gradient Fit(double a, double b, double c) const
    {
        const glm::dvec2 origin = glm::dvec2(m_Corners[0]) / double{SubPixels};
        const glm::dvec2 first = m_Corners[1] - m_Corners[0];
        const glm::dvec2 second = m_Corners[2] - m_Corners[0];
        const double scale = SubPixels / static_cast<double>(m_TwiceArea);
        const double perColumn = ((b - a) * second.y - (c - a) * first.y) * scale;
        const double perRow = ((c - a) * first.x - (b - a) * second.x) * scale;
        return {a - perColumn * origin.x - perRow * origin.y, perColumn, perRow};
    }

    /// The columns of row `y` whose centres are inside. A centre on an edge counts for a left or a top edge.
    std::pair<std::int64_t, std::int64_t> FindSpan(std::int64_t y, int width) const
    {
        // Starts with the full row and lets each edge narrow it.
        std::int64_t begin = 0;
        std::int64_t end = width;
        for (std::size_t i = 0; i < 3; ++i) {
            const FixedPoint from = m_Corners[i];
            // Turning the edges by the winding's sign puts the inside on the same side for both
            // windings. Then a negative edge.y marks a left edge and a positive one a right edge.
            const FixedPoint edge = (m_Corners[(i + 1) % 3] - from) * std::int64_t{m_TwiceArea > 0 ? 1 : -1};
            // Column x is inside this edge while margin - x * edge.y * SubPixels is positive.
            const std::int64_t margin =
                edge.x * (y * SubPixels + SubPixels / 2 - from.y) - edge.y * (SubPixels / 2 - from.x);
            // Both limits round up, which includes a centre on a left edge and excludes one on a
            // right edge. A vertical edge at 2.5 gives an end of 2 to the triangle on its left and
            // a begin of 2 to the one on its right, so column 2 is drawn once.
            if (edge.y < 0)
                begin = std::max(begin, -FloorDivide(margin, -edge.y * SubPixels));
            else if (edge.y > 0)
                end = std::min(end, -FloorDivide(-margin, edge.y * SubPixels));
            else if (margin < 0 || (margin == 0 && edge.x < 0))
                end = 0;
        }
        return {begin, end};
    }

    Pixel ShadeAt(std::int64_t x, std::int64_t y) const
    {
        const auto channel = [&](std::size_t i) {
            // Rounding in a very thin triangle can push a value out of range, and the cast to a
            // byte would wrap it.
            return std::clamp(static_cast<int>(m_Shades[i].At(x, y) >> FractionBits), 0, 255);
        };
        return MakePixel(channel(0), channel(1), channel(2), channel(3));
    }

    void DrawRow(std::span<Pixel> row, std::int64_t x, std::int64_t y, const Sampler* sampler, BlendMode mode) const
    {
        // Multiplying by white changes nothing, so plain textures skip it.
        const bool isTinted = m_IsShaded || m_Tint != Pixel{255, 255, 255, 255};
        const FixedPoint step(m_U.Step(), m_V.Step());
        // Computed once for the first column and then stepped. The step's rounding adds up to less
        // than 0.0001 of a texture pixel over 2000 columns, far below the filter's 256ths.
        FixedPoint uv(m_U.At(x, y), m_V.At(x, y));
        for (Pixel& pixel : row) {
            Pixel source = m_IsShaded ? ShadeAt(x++, y) : m_Tint;
            if (sampler) {
                const Pixel texel = sampler->Sample(uv.x, uv.y);
                source = !isTinted ? texel
                                   : MakePixel(Scale(texel.r, source.r), Scale(texel.g, source.g),
                                               Scale(texel.b, source.b), Scale(texel.a, source.a));
                uv += step;
            }
            pixel = Blend(source, pixel, mode);
        }
    }

    std::array<FixedPoint, 3> m_Corners;
    std::int64_t m_TwiceArea = 0;
    Gradient m_U;
    Gradient m_V;
    Pixel m_Tint;
    bool m_IsShaded = false;
    std::array<Gradient, 4> m_Shades;
};

Image Stretch(const Image& source, Vector2Int size)
{
    const Sampler sampler(source, FilterMode::Bilinear, Channels::AsStored);
    // Source pixels per target pixel. Going from 4 to 8 columns, the step is 0.5 and column 0
    // samples at 0.25, the centre of its share. Neither side of the new size may be zero.
    const FixedPoint step = FixedPoint(source.GetSize()) * FixedOne / FixedPoint(size);
    Image stretched(size);
    Pixel* pixel = stretched.GetPixels().data();
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x)
            *pixel++ = sampler.Sample(x * step.x + step.x / 2, y * step.y + step.y / 2);
    }
    return stretched;
}

} // namespace

void Rasterize(const DrawList& list, Image& target, bool isRedOnly)
{
    // The vertices lie inside a target of the list's size, and drawing relies on that for its row
    // indices, so another size draws nothing.
    if (list.GetSize() != target.GetSize())
        return;
    for (const DrawBatch& batch : list.GetBatches()) {
        const auto [map, channels, blend] = batch.State;
        // Declared before the sampler, which may point into it, and kept until the batch is done.
        // Each batch takes its own copy, so it sees what earlier batches drew.
        std::optional<Image> snapshot;
        std::optional<Sampler> sampler;
        if (map) {
            const Image& image = map->GetImage();
            // A destroyed texture has no pixels, so its batch is skipped. A batch without a
            // texture still draws, from its tints alone.
            if (image.IsEmpty())
                continue;
            // A texture that is drawn into itself is read as it was before.
            const FilterMode filter = QualitySettings::SmoothsTextures() ? map->GetFilterMode() : FilterMode::Point;
            sampler.emplace(&image == &target ? snapshot.emplace(image) : image, filter, channels);
        }
        for (auto vertices = list.GetVertices(batch); !vertices.empty(); vertices = vertices.subspan(3)) {
            const Triangle triangle(vertices.first<3>(), sampler ? sampler->GetSize() : Vector2Int(0));
            triangle.Draw(target, sampler ? &*sampler : nullptr, blend, isRedOnly);
        }
    }
}

// The scene is drawn at its own scale over opaque black and smoothly stretched to the screen. The
// overlay comes after that, so its pixels are not blurred.
Image Rasterize(const FrameLists& frame)
{
    Image screen(frame.Scene.GetSize(), {0, 0, 0, 255});
    Rasterize(frame.Scene, screen);
    if (screen.GetSize() != frame.Overlay.GetSize())
        screen = Stretch(screen, frame.Overlay.GetSize());
    Rasterize(frame.Overlay, screen);
    // Replace can store a lower alpha, but a finished screen is opaque.
    for (Pixel& pixel : screen.GetPixels())
        pixel.a = 255;
    return screen;
}

} // namespace Trunel::Engine
