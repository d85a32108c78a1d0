#pragma once

#include "platform/engine/render/Texture.h"

namespace Trunel::Engine {

/// A texture from a file, or filled in by hand.
class Texture2D final : public Texture {
public:
    explicit Texture2D(Image image) : Texture(std::move(image)) {}
    /// All transparent. Throws std::invalid_argument for a size that no image can have.
    Texture2D(int width, int height) : Texture(Image({width, height})) {}

    void SetPixel(int x, int y, Color color) { EditImage().At(x, y) = Pixel::From(color); }
    /// Takes the size and pixels of an image file. Returns false, with nothing changed, when it does not decode.
    bool LoadImage(ByteSpan file);
    Bytes EncodeToPng() const { return GetImage().EncodePng(); }
};

} // namespace Trunel::Engine
