/*
 * Describes an image as a region of a root texture, and converts between the image's own axes and
 * those of the atlas. Regions read the size of their root at each call.
 */
#include "platform/uikit/UiKitTexture.h"

#include "platform/engine/render/Texture2D.h"

namespace Trunel::UiKit {

UiKitTexture::UiKitTexture(std::shared_ptr<Engine::Texture2D> native)
{
    SetNativeTexture(std::move(native));
}

UiKitTexture::UiKitTexture(std::shared_ptr<UiKitTexture> root, Vector2Int size, Rect uvRect, bool isRotated)
    : m_Root(std::move(root)), m_Size(size), m_UVRect(uvRect), m_IsRotated(isRotated)
{
}

void UiKitTexture::SetNativeTexture(std::shared_ptr<Engine::Texture2D> native)
{
    m_Native = std::move(native);
    // Without a native texture the last known size stays.
    if (m_Native)
        m_Size = m_Native->GetSize();
}

Rect UiKitTexture::GetPixelRect() const
{
    const Vector2 whole = m_Root ? m_Root->m_Size : m_Size;
    // On a root of 100 by 200, a rotated image with UV width 0.1 and height 0.5 covers 50 by 20
    // pixels.
    const Vector2 extent =
        m_IsRotated ? Vector2(m_UVRect.height, m_UVRect.width) : Vector2(m_UVRect.width, m_UVRect.height);
    const Vector2 corner = glm::round(Vector2(m_UVRect.x, m_UVRect.y) * whole);
    const Vector2 size = glm::round(extent * whole);
    return {corner.x, corner.y, size.x, size.y};
}

Vector2 UiKitTexture::ToUV(Vector2 point) const
{
    const Vector2 along = point * Vector2(m_UVRect.width, m_UVRect.height);
    // The bottom left of a rotated image lies at the region's bottom right, and its width runs
    // upwards.
    return Vector2(m_UVRect.x, m_UVRect.y) + (m_IsRotated ? Vector2(m_UVRect.height - along.y, along.x) : along);
}

} // namespace Trunel::UiKit
