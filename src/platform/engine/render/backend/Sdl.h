#pragma once

#include "platform/base/Bytes.h"

#include <limits>
#include <stdexcept>

#include <SDL.h>

/// For the engine's source files only.
namespace Trunel::Engine::Sdl {

struct Deleter {
    void operator()(SDL_RWops* stream) const { SDL_RWclose(stream); }
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
    void operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
    void operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
    void operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
};

template <class T>
using Owned = std::unique_ptr<T, Deleter>;

[[noreturn]] inline void ThrowLastError()
{
    throw std::runtime_error(SDL_GetError());
}

/// Takes what has just been created, or throws the reason why it was not.
template <class T>
Owned<T> Require(T* created)
{
    if (!created)
        ThrowLastError();
    return Owned<T>(created);
}

/// Null for no bytes, or more than the library can count.
inline Owned<SDL_RWops> OpenForReading(ByteSpan bytes)
{
    if (bytes.empty() || bytes.size() > static_cast<std::size_t>(std::numeric_limits<int>::max()))
        return nullptr;
    return Owned<SDL_RWops>(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())));
}

} // namespace Trunel::Engine::Sdl
