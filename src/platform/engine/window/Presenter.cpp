/*
 * Draws a frame's scene and overlay lists into the window by one of two routes, chosen once when
 * the renderer is made. An accelerated renderer gets the batches themselves, with the scene going
 * through the backdrop when its size differs from the overlay's. Otherwise the whole frame is
 * rasterized into one image, which the backdrop carries to the window. On the accelerated route
 * textures are copied to the renderer when first drawn and again when their revision changes, and
 * Present drops the copies whose source no longer exists.
 */
#include "platform/engine/window/Presenter.h"

#include "platform/engine/app/QualitySettings.h"
#include "platform/engine/render/backend/Rasterizer.h"

namespace Trunel::Engine {
namespace {

SDL_BlendMode ToNative(BlendMode mode)
{
    if (mode == BlendMode::Replace)
        return SDL_BLENDMODE_NONE;
    return mode == BlendMode::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
}

void Upload(SDL_Texture* target, const Image& image)
{
    // The pitch is in bytes: at 4 bytes a pixel, a row of 256 pixels takes 1024.
    SDL_UpdateTexture(target, nullptr, image.GetPixels().data(), image.GetWidth() * int{sizeof(Pixel)});
}

} // namespace

Presenter::Presenter(SDL_Window& window) : m_Renderer(Sdl::Require(SDL_CreateRenderer(&window, -1, 0)))
{
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(m_Renderer.get(), &info);
    // Both flags are needed, because a scaled scene is drawn into a target texture first.
    constexpr Uint32 needed = SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE;
    m_IsAccelerated = (info.flags & needed) == needed;
}

void Presenter::Present(const FrameLists& frame)
{
    // The library's own software triangles snap to whole pixels, and leave seams.
    if (m_IsAccelerated)
        DrawAccelerated(frame);
    else
        DrawRasterized(frame);
    SDL_RenderPresent(m_Renderer.get());
    std::erase_if(m_Copies, [](const auto& entry) { return !Object::Find(entry.first.first); });
}

void Presenter::ForgetTextures()
{
    // A new entry starts at revision 0, which stands for nothing uploaded, so the next draw copies
    // any texture whose revision is not 0.
    m_Copies.clear();
    m_Backdrop.reset();
}

void Presenter::DrawAccelerated(const FrameLists& frame)
{
    SDL_Renderer* renderer = m_Renderer.get();
    // A 960x540 scene under a 1920x1080 overlay is drawn at its own size and then stretched; with
    // equal sizes it goes straight to the window.
    const bool isScaled = frame.Scene.GetSize() != frame.Overlay.GetSize();
    if (isScaled) {
        Resize(m_Backdrop, frame.Scene.GetSize(), SDL_TEXTUREACCESS_TARGET);
        SDL_SetRenderTarget(renderer, m_Backdrop.get());
    }
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    Submit(frame.Scene);
    if (isScaled) {
        SDL_SetRenderTarget(renderer, nullptr);
        // Resize turned blending off for the backdrop, so this overwrites the whole window, which
        // has not been cleared itself on this path.
        SDL_RenderCopy(renderer, m_Backdrop.get(), nullptr, nullptr);
    }
    Submit(frame.Overlay);
}

void Presenter::DrawRasterized(const FrameLists& frame)
{
    const Image screen = Rasterize(frame);
    Resize(m_Backdrop, screen.GetSize(), SDL_TEXTUREACCESS_STREAMING);
    Upload(m_Backdrop.get(), screen);
    // The image's first row is the bottom of the picture, while SDL puts the first row at the top.
    SDL_RenderCopyEx(m_Renderer.get(), m_Backdrop.get(), nullptr, nullptr, 0, nullptr, SDL_FLIP_VERTICAL);
}

void Presenter::Submit(const DrawList& list)
{
    static_assert(sizeof(Pixel) == sizeof(SDL_Color));
    constexpr int stride = sizeof(ScreenVertex);
    for (const DrawBatch& batch : list.GetBatches()) {
        const auto [map, channels, blend] = batch.State;
        SDL_Texture* texture = map ? GetCopy(*map, channels) : nullptr;
        // SDL takes the blend mode from the texture if there is one, and from the renderer for
        // plain geometry. A batch whose map has no copy is left out.
        if (texture)
            SDL_SetTextureBlendMode(texture, ToNative(blend));
        else if (!map)
            SDL_SetRenderDrawBlendMode(m_Renderer.get(), ToNative(blend));
        else
            continue;
        // Position, tint and UV sit interleaved in one array, so all three pointers start in the
        // first vertex and share a stride. Without indices, each three vertices form a triangle.
        // The batch must not be empty.
        const ScreenVertex& first = list.GetVertices(batch).front();
        SDL_RenderGeometryRaw(m_Renderer.get(), texture, &first.Position.x, stride,
                              reinterpret_cast<const SDL_Color*>(&first.Tint), stride, &first.Uv.x, stride,
                              static_cast<int>(batch.Count), nullptr, 0, 0);
    }
}

SDL_Texture* Presenter::GetCopy(const Texture& texture, Channels channels)
{
    // The channels are part of the key, so one texture read in two ways has two copies.
    TextureCopy& copy = m_Copies[{texture.GetInstanceID(), channels}];
    if (std::exchange(copy.Revision, texture.GetRevision()) != texture.GetRevision()) {
        Resize(copy.Native, texture.GetSize(), SDL_TEXTUREACCESS_STATIC);
        if (channels == Channels::AsStored) {
            Upload(copy.Native.get(), texture.GetImage());
        } else {
            // Converts a duplicate, so that the texture keeps its pixels as stored.
            Image converted = texture.GetImage();
            for (Pixel& pixel : converted.GetPixels())
                pixel = ReadChannels(pixel, channels);
            Upload(copy.Native.get(), converted);
        }
    }
    const bool isSmooth = texture.GetFilterMode() == FilterMode::Bilinear && QualitySettings::SmoothsTextures();
    const SDL_ScaleMode filter = isSmooth ? SDL_ScaleModeLinear : SDL_ScaleModeNearest;
    if (SDL_ScaleMode current{}; SDL_GetTextureScaleMode(copy.Native.get(), &current) == 0 && current != filter)
        SDL_SetTextureScaleMode(copy.Native.get(), filter);
    return copy.Native.get();
}

void Presenter::Resize(Sdl::Owned<SDL_Texture>& texture, Vector2Int size, SDL_TextureAccess access) const
{
    Vector2Int current(0);
    if (texture)
        SDL_QueryTexture(texture.get(), nullptr, nullptr, &current.x, &current.y);
    // A missing texture counts as 0x0. A new one has no defined contents, so the caller must fill
    // it, and a change of access alone does not replace the old one.
    if (current != size) {
        texture.reset(SDL_CreateTexture(m_Renderer.get(), SDL_PIXELFORMAT_RGBA32, access, size.x, size.y));
        SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_NONE);
    }
}

} // namespace Trunel::Engine
