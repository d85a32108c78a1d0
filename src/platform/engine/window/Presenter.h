#pragma once

#include "platform/engine/render/backend/DrawList.h"
#include "platform/engine/render/backend/Sdl.h"

#include <map>

namespace Trunel::Engine {

/// Shows frames in a window, with one draw call for each batch. Internal to the engine.
class Presenter {
public:
    explicit Presenter(SDL_Window& window);

    void Present(const FrameLists& frame);
    /// For when the graphics card has lost its copies.
    void ForgetTextures();

private:
    struct TextureCopy {
        Sdl::Owned<SDL_Texture> Native;
        std::uint64_t Revision = 0;
    };

    void DrawAccelerated(const FrameLists& frame);
    void DrawRasterized(const FrameLists& frame);
    void Submit(const DrawList& list);
    SDL_Texture* GetCopy(const Texture& texture, Channels channels);
    /// Makes `texture` anew unless it has this size.
    void Resize(Sdl::Owned<SDL_Texture>& texture, Vector2Int size, SDL_TextureAccess access) const;

    Sdl::Owned<SDL_Renderer> m_Renderer;
    bool m_IsAccelerated = false;
    std::map<std::pair<InstanceId, Channels>, TextureCopy> m_Copies;
    /// What is stretched over the window: the scene at its render scale, or all that the rasterizer drew.
    Sdl::Owned<SDL_Texture> m_Backdrop;
};

} // namespace Trunel::Engine
