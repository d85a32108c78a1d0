#pragma once

#include "platform/engine/render/Texture2D.h"

namespace Trunel::Engine {

class Fields;

/// A region of a texture, with a size in the world.
class Sprite final : public Asset {
public:
    static constexpr float DefaultPixelsPerUnit = 100;

    /// The whole texture, centred. Throws std::invalid_argument for null.
    explicit Sprite(const std::shared_ptr<Texture2D>& texture);
    /// `region` is in pixels from the bottom left, and `pivot` a fraction of the region's size.
    Sprite(std::shared_ptr<Texture2D> texture, Rect region, Vector2 pivot, float pixelsPerUnit = DefaultPixelsPerUnit);

    /// Lists a field that a file fills with the path of a sprite, or of a texture that is to be shown whole.
    static void DescribeField(Fields& fields, std::string_view name, std::shared_ptr<Sprite>& field);

    const std::shared_ptr<Texture2D>& GetTexture() const { return m_Texture; }
    Rect GetRect() const { return m_Region; }
    Vector2 GetPivot() const { return m_Pivot; }
    float GetPixelsPerUnit() const { return m_PixelsPerUnit; }

    /// In world units.
    Vector2 GetSize() const { return Vector2(m_Region.width, m_Region.height) / m_PixelsPerUnit; }
    /// The region in texture coordinates.
    Rect GetUvRect() const;

private:
    std::shared_ptr<Texture2D> m_Texture;
    Rect m_Region;
    Vector2 m_Pivot;
    float m_PixelsPerUnit;
};

} // namespace Trunel::Engine
