/*
 * Reveals fog by drawing brush quads into a one-channel mask that the fog material samples as its
 * main texture. InitFog turns saved bits back into points, DispareFog derives one point from the
 * player's position, and both draw through DrawBrushes. OnFrame paces the reveals and the rarer
 * pass through the clear material. The mask is reached through GetMask, which runs Init again when
 * the texture is absent or destroyed.
 */
#include "map2d/fog/MAP2DFogRenderTarget.h"

#include "platform/engine/render/Painter.h"
#include "platform/engine/scene/Fields.h"

#include <bit>

namespace Trunel {

void MAP2DFogRenderTarget::Describe(Engine::Fields& fields)
{
    Behaviour::Describe(fields);
    fields("width", m_Width);
    fields("height", m_Height);
    fields("pixelX", m_PixelX);
    fields("pixelY", m_PixelY);
    fields("refreshFrame", m_RefreshFrame);
    fields("fogMat", m_FogMat);
    fields("clearMat", m_ClearMat);
    fields("viewTex", m_ViewTex);
}

void MAP2DFogRenderTarget::Init()
{
    m_Mask = std::make_shared<Engine::RenderTexture>(m_PixelX, m_PixelY, Engine::RenderTextureFormat::Red);
    if (m_FogMat)
        m_FogMat->SetMainTexture(m_Mask);
    m_ViewSize = m_ViewTex ? m_ViewTex->GetWidth() : 0;
    const Vector2 leftBottomPos = Vector2(GetTransform().GetPosition()) - Vector2(m_Width, m_Height) * 0.5F;
    const int halfBrush = m_ViewSize / 2;
    // A quad is drawn from its corner, so half a brush is taken off here to put its middle on the
    // player.
    m_DrawPos = leftBottomPos + Vector2(-halfBrush, halfBrush);
}

void MAP2DFogRenderTarget::InitFog(int bitSize, std::span<const std::uint64_t> fogBit)
{
    const std::int64_t width = Math::CeilToInt(m_Width);
    std::vector<Vector2> points;
    for (std::int64_t word = 0; word < std::ssize(fogBit); ++word) {
        for (std::uint64_t bits = fogBit[word]; bits != 0; bits &= bits - 1) {
            // With 32 bits to a word, bit 5 of word 2 is index 69, which in a width of 50 is the
            // point (19, 1).
            const std::int64_t index = word * bitSize + std::countr_zero(bits);
            points.emplace_back(width == 0 ? index : index % width, width == 0 ? 0 : index / width);
        }
    }
    if (!points.empty())
        DrawBrushes(points);
}

void MAP2DFogRenderTarget::DispareFog()
{
    if (!m_Player)
        return;
    // Must come before m_DrawPos is read, since it may run Init, which sets it.
    GetMask();
    const Vector2 offset = Vector2(m_Player->GetTransform().GetPosition()) - m_DrawPos;
    const Vector2Int point(Math::CeilToInt(offset.x), Math::FloorToInt(offset.y));
    DrawBrushes(std::array{Vector2(point)});
    Map2DFogChangeEventHandler.Raise(point.x, point.y, Math::CeilToInt(m_Width));
}

void MAP2DFogRenderTarget::ClearFog()
{
    Engine::RenderTexture& mask = GetMask();
    const auto copy = std::make_shared<Engine::RenderTexture>(m_PixelX, m_PixelY, mask.GetFormat());
    copy->Blit(mask);
    mask.Blit(*copy, m_ClearMat.get());
}

void MAP2DFogRenderTarget::SetEnableFlag(int flag)
{
    // Only the change to 0 acts on the object; a later nonzero flag does not activate it again.
    if (flag == 0 && m_EnableFlag != 0)
        GetSceneObject().SetActive(false);
    m_EnableFlag = flag;
}

void MAP2DFogRenderTarget::OnFrame()
{
    // With 20, the counts 0 to 20 return and the 22nd frame reveals.
    if (m_EnableFlag == 0 || m_FrameCount++ <= m_RefreshFrame)
        return;
    m_FrameCount = 0;
    DispareFog();
    // Counts reveals, not frames: with 20, every 62nd reveal also clears.
    if (m_FrameClear++ > std::int64_t{3} * m_RefreshFrame) {
        m_FrameClear = 0;
        ClearFog();
    }
}

Engine::RenderTexture& MAP2DFogRenderTarget::GetMask()
{
    if (!m_Mask || m_Mask->IsDestroyed())
        Init();
    return *m_Mask;
}

void MAP2DFogRenderTarget::DrawBrushes(std::span<const Vector2> points)
{
    GetMask().Draw({0, m_Height, m_Width, -m_Height}, [&](Engine::Painter& painter) {
        const auto size = static_cast<float>(m_ViewSize);
        for (const Vector2& point : points)
            painter.DrawQuad({m_ViewTex.get()}, {m_Width - point.x, point.y, size, size}, Engine::Painter::Upright);
    });
}

} // namespace Trunel
