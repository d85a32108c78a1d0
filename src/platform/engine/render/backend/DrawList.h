#pragma once

#include "platform/engine/render/Texture.h"

namespace Trunel::Engine {

enum class BlendMode : std::uint8_t {
    Alpha,
    Additive,
    /// Overwrites colour and alpha.
    Replace,
};

/// How the pixels of a texture are read. With the blend modes, this is all that the shaders are made of.
enum class Channels : std::uint8_t {
    AsStored,
    /// Alpha is 1.
    Opaque,
    /// White, with the stored alpha.
    Silhouette,
    /// White, and the more transparent the more red is stored.
    RedAsHoles,
};

constexpr Pixel ReadChannels(Pixel stored, Channels channels)
{
    switch (channels) {
    case Channels::AsStored: break;
    case Channels::Opaque: return {stored.r, stored.g, stored.b, 255};
    case Channels::Silhouette: return {255, 255, 255, stored.a};
    case Channels::RedAsHoles: return {255, 255, 255, static_cast<std::uint8_t>(255 - stored.r)};
    }
    return stored;
}

struct DrawState {
    const Texture* Map = nullptr;
    Channels Reading = Channels::AsStored;
    BlendMode Blend = BlendMode::Alpha;

    bool operator==(const DrawState&) const = default;
};

/// In pixels from the top left of the target and inside it, with texture coordinates from 0 to 1.
struct ScreenVertex {
    Vector2 Position;
    Pixel Tint;
    Vector2 Uv;
};

/// One draw call.
struct DrawBatch {
    DrawState State;
    /// Keeps the state's texture alive.
    std::shared_ptr<const Asset> Owner;
    std::size_t First = 0;
    std::size_t Count = 0;
};

/// A picture as flat triangles, which the graphics card and the rasterizer both turn into the same pixels.
class DrawList {
public:
    /// Empties the list for a target of this size, and keeps its memory.
    void Reset(Vector2Int size);
    void Add(const DrawState& state, const ScreenVertex& a, const ScreenVertex& b, const ScreenVertex& c);

    Vector2Int GetSize() const { return m_Size; }
    const std::vector<DrawBatch>& GetBatches() const { return m_Batches; }
    /// Three for each triangle.
    std::span<const ScreenVertex> GetVertices(const DrawBatch& batch) const
    {
        return std::span(m_Vertices).subspan(batch.First, batch.Count);
    }

private:
    Vector2Int m_Size{0};
    std::vector<ScreenVertex> m_Vertices;
    std::vector<DrawBatch> m_Batches;
};

/// All that is on the screen, ready to be turned into pixels.
struct FrameLists {
    /// What the cameras see, at the render scale.
    DrawList Scene;
    /// What lies over it, at the size of the screen.
    DrawList Overlay;
};

} // namespace Trunel::Engine
