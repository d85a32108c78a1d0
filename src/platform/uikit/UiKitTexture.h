#pragma once

#include "platform/base/Math.h"
#include "platform/engine/asset/Asset.h"

namespace Trunel::Engine {
class Texture2D;
}

namespace Trunel::UiKit {

/// An image of the UI: a whole engine texture, such as an atlas, or a region of one.
class UiKitTexture final : public Engine::Asset {
public:
    /// A whole texture. An atlas starts without its native texture, and gets it when that has been loaded.
    explicit UiKitTexture(std::shared_ptr<Engine::Texture2D> native);
    UiKitTexture(std::shared_ptr<UiKitTexture> root, Vector2Int size, Rect uvRect, bool isRotated);

    /// Null while the atlas is loading, and once its package has been removed.
    const std::shared_ptr<Engine::Texture2D>& GetNativeTexture() const { return m_Root ? m_Root->m_Native : m_Native; }
    /// Of a whole texture; its regions follow.
    void SetNativeTexture(std::shared_ptr<Engine::Texture2D> native);

    /// The whole texture that a region lies on. A whole texture has no root.
    const std::shared_ptr<UiKitTexture>& GetRoot() const { return m_Root; }

    /// In pixels, the right way up.
    int GetWidth() const { return m_Size.x; }
    int GetHeight() const { return m_Size.y; }

    /// A rotated image lies in its atlas a quarter turn anticlockwise.
    bool IsRotated() const { return m_IsRotated; }
    /// In fractions of the root, from its bottom left. Width and height are along the image's own axes, so the width
    /// of a rotated image is a fraction of the root's height.
    Rect GetUVRect() const { return m_UVRect; }
    /// The part of the native texture that the image covers, in pixels from its bottom left.
    Rect GetPixelRect() const;
    /// Where a point of the image, in fractions of its size from its bottom left, lies on the native texture.
    Vector2 ToUV(Vector2 point) const;

private:
    std::shared_ptr<Engine::Texture2D> m_Native;
    std::shared_ptr<UiKitTexture> m_Root;
    Vector2Int m_Size;
    Rect m_UVRect{0, 0, 1, 1};
    bool m_IsRotated = false;
};

} // namespace Trunel::UiKit

namespace Trunel {
using UiKit::UiKitTexture;
}
