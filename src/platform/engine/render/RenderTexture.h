#pragma once

#include "platform/engine/render/Texture.h"

#include <functional>

namespace Trunel::Engine {

class Material;
class Painter;

enum class RenderTextureFormat {
    Rgba,
    /// One channel: green and blue read as 0, and alpha as 1.
    Red,
};

/// A texture that cameras and painters draw into. It starts out all zero; what is drawn can be read back at once.
class RenderTexture final : public Texture {
public:
    /// Throws std::invalid_argument for a size that no image can have.
    RenderTexture(int width, int height, RenderTextureFormat format = RenderTextureFormat::Rgba);

    RenderTextureFormat GetFormat() const { return m_Format; }

    /// Draws over what is there. `space` is what the texture covers in the painter's coordinates, from its bottom
    /// left corner: {0, h, w, -h} puts the origin at the top left, with y running down.
    void Draw(Rect space, const std::function<void(Painter&)>& draw);
    /// Takes the pixels of `source`, stretched to fit. With a material, they are drawn over what is there through
    /// its shader instead.
    void Blit(const Texture& source, const Material* material = nullptr);

private:
    RenderTextureFormat m_Format;
};

} // namespace Trunel::Engine
