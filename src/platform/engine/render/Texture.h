#pragma once

#include "platform/engine/asset/Asset.h"
#include "platform/engine/render/Image.h"

namespace Trunel::Engine {

enum class FilterMode { Point, Bilinear };
enum class WrapMode { Clamp, Repeat };

/// An image that can be drawn with. The pixels in memory are the truth: a window uploads them again whenever they
/// have changed. A destroyed texture has none, and draws nothing.
class Texture : public Asset {
public:
    Vector2Int GetSize() const { return m_Image.GetSize(); }
    int GetWidth() const { return m_Image.GetWidth(); }
    int GetHeight() const { return m_Image.GetHeight(); }

    const Image& GetImage() const { return m_Image; }
    /// Rows count from the bottom. Throws std::out_of_range outside the texture.
    Color GetPixel(int x, int y) const { return m_Image.At(x, y).ToColor(); }
    /// Counts as a change, so ask again for each edit rather than keeping the reference.
    Image& EditImage()
    {
        ++m_Revision;
        return m_Image;
    }
    /// Grows with every change of the pixels.
    std::uint64_t GetRevision() const { return m_Revision; }

    FilterMode GetFilterMode() const { return m_FilterMode; }
    void SetFilterMode(FilterMode mode) { m_FilterMode = mode; }
    WrapMode GetWrapMode() const { return m_WrapMode; }
    void SetWrapMode(WrapMode mode) { m_WrapMode = mode; }

protected:
    explicit Texture(Image image) : m_Image(std::move(image)) {}

private:
    void Dispose() override { EditImage() = {}; }

    Image m_Image;
    std::uint64_t m_Revision = 1;
    FilterMode m_FilterMode = FilterMode::Bilinear;
    WrapMode m_WrapMode = WrapMode::Clamp;
};

} // namespace Trunel::Engine
