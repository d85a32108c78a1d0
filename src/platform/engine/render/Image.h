#pragma once

#include "platform/base/Bytes.h"
#include "platform/base/Math.h"

namespace Trunel::Engine {

/// A colour as it is stored. Alpha is not multiplied into the other channels.
struct Pixel {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;

    /// Clamps each channel to the range from 0 to 1.
    static Pixel From(Color color);
    Color ToColor() const;
    bool operator==(const Pixel&) const = default;
};

/// Pixels in memory. Rows count from the bottom, as texture coordinates and screen points do. An image is a plain
/// value, so any thread may decode, edit or encode one.
class Image {
public:
    Image() = default;
    /// Throws std::invalid_argument for a side below 1 or above Device::MaxTextureSize.
    explicit Image(Vector2Int size, Pixel fill = {});

    /// Reads a PNG or JPEG file. Throws FormatError for anything else.
    static Image Decode(ByteSpan file);
    Bytes EncodePng() const;

    Vector2Int GetSize() const { return m_Size; }
    int GetWidth() const { return m_Size.x; }
    int GetHeight() const { return m_Size.y; }
    bool IsEmpty() const { return m_Pixels.empty(); }

    /// Throws std::out_of_range outside the image.
    Pixel& At(int x, int y) { return m_Pixels[IndexOf(x, y)]; }
    const Pixel& At(int x, int y) const { return m_Pixels[IndexOf(x, y)]; }
    /// Row after row.
    std::span<Pixel> GetPixels() { return m_Pixels; }
    std::span<const Pixel> GetPixels() const { return m_Pixels; }

    bool operator==(const Image&) const = default;

private:
    std::size_t IndexOf(int x, int y) const;

    Vector2Int m_Size{0};
    std::vector<Pixel> m_Pixels;
};

} // namespace Trunel::Engine
