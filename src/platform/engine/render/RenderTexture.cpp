/*
 * Records what a callback paints in a draw list of the texture's size, then rasterizes the list
 * onto the texture's image. Blit is built on Draw.
 */
#include "platform/engine/render/RenderTexture.h"

#include "platform/engine/render/Painter.h"
#include "platform/engine/render/backend/Rasterizer.h"

namespace Trunel::Engine {
namespace {

Pixel BlankPixel(RenderTextureFormat format)
{
    // Alpha starts at 255 so that untouched pixels of a Red texture read as opaque too.
    return format == RenderTextureFormat::Red ? Pixel{0, 0, 0, 255} : Pixel{};
}

} // namespace

RenderTexture::RenderTexture(int width, int height, RenderTextureFormat format)
    : Texture(Image({width, height}, BlankPixel(format))), m_Format(format)
{
}

void RenderTexture::Draw(Rect space, const std::function<void(Painter&)>& draw)
{
    DrawList list;
    list.Reset(GetSize());
    Painter painter(list, Painter::Flat(space));
    draw(painter);
    // The image changes only after `draw` returns; if it throws, the old pixels stay.
    Rasterize(list, EditImage(), m_Format == RenderTextureFormat::Red);
}

void RenderTexture::Blit(const Texture& source, const Material* material)
{
    Draw(Painter::Whole, [&](Painter& painter) {
        if (material)
            painter.DrawQuad({&source, material}, Painter::Whole);
        else
            painter.Copy(source);
    });
}

} // namespace Trunel::Engine
