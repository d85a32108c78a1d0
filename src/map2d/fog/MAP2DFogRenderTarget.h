#pragma once

#include "platform/base/Event.h"
#include "platform/engine/render/Material.h"
#include "platform/engine/render/RenderTexture.h"
#include "platform/engine/scene/Behaviour.h"
#include "platform/engine/scene/SceneObject.h"

#include <span>

namespace Trunel {

/// The fog of war. Every so many frames it stamps a brush into a mask where the player is, and tells the scripts the
/// point, so that they can save it and hand it back on the next visit.
///
/// The mask covers an area centred on the scene object, turned by half a turn: its x runs from the right and its y
/// from the top. A point is a whole number of world units, and the brush is as many units wide as it has pixels.
class MAP2DFogRenderTarget : public Engine::Behaviour {
public:
    using FogChangeEvent = Event<int, int, int>;
    /// (x, y, width): the point's index is x + y * width.
    FogChangeEvent Map2DFogChangeEventHandler;

    void Describe(Engine::Fields& fields) override;

    /// Starts over with a mask that is all fog. Throws std::invalid_argument for a size that no texture can have.
    void Init();
    /// Stamps the points whose bits are set. Each word holds `bitSize` indices, the lowest bit first.
    void InitFog(int bitSize, std::span<const std::uint64_t> fogBit);
    /// Stamps the player's point.
    void DispareFog();
    /// Draws the mask over itself through the clear material, which may fade or sharpen it.
    void ClearFog();

    void SetPlayer(Engine::SceneObject* player) { m_Player = player; }
    int GetEnableFlag() const { return m_EnableFlag; }
    /// 0 also deactivates the scene object.
    void SetEnableFlag(int flag);

private:
    void OnStart() override { GetMask(); }
    void OnFrame() override;

    /// Made on first use, since a script may restore its points before the first frame.
    Engine::RenderTexture& GetMask();
    void DrawBrushes(std::span<const Vector2> points);

    float m_Width = 0;
    float m_Height = 0;
    int m_PixelX = 0;
    int m_PixelY = 0;
    /// Two frames less than lie between reveals.
    int m_RefreshFrame = 20;
    std::shared_ptr<Engine::Material> m_FogMat;
    std::shared_ptr<Engine::Material> m_ClearMat;
    std::shared_ptr<Engine::Texture> m_ViewTex;

    int m_EnableFlag = 1;
    Engine::Handle<Engine::SceneObject> m_Player;
    int m_ViewSize = 0;
    /// Where the player is at the point (0, 0).
    Vector2 m_DrawPos;
    std::int64_t m_FrameCount = 0;
    std::int64_t m_FrameClear = 0;
    std::shared_ptr<Engine::RenderTexture> m_Mask;
};

} // namespace Trunel
