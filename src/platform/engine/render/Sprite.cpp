/*
 * Builds sprites from textures, reads them from described fields, and converts their pixel regions
 * into texture coordinates.
 */
#include "platform/engine/render/Sprite.h"

#include "platform/engine/scene/Fields.h"

#include <fmt/format.h>

namespace Trunel::Engine {

Sprite::Sprite(const std::shared_ptr<Texture2D>& texture) : Sprite(texture, {}, {0.5F, 0.5F})
{
    // The constructor delegated to has already thrown for a null texture, so reading it is fine
    // here. The empty region it was given now becomes the whole texture.
    const Vector2 size = texture->GetSize();
    m_Region = {0, 0, size.x, size.y};
    SetName(texture->GetName());
}

Sprite::Sprite(std::shared_ptr<Texture2D> texture, Rect region, Vector2 pivot, float pixelsPerUnit)
    : m_Texture(std::move(texture)), m_Region(region), m_Pivot(pivot), m_PixelsPerUnit(pixelsPerUnit)
{
    if (!m_Texture)
        throw std::invalid_argument("A sprite needs a texture.");
}

void Sprite::DescribeField(Fields& fields, std::string_view name, std::shared_ptr<Sprite>& field)
{
    std::shared_ptr<Asset> asset = field;
    fields(name, asset);
    // A path to a texture gets a new sprite of its own that shows it whole.
    if (const auto texture = std::dynamic_pointer_cast<Texture2D>(asset))
        asset = std::make_shared<Sprite>(texture);
    field = std::dynamic_pointer_cast<Sprite>(asset);
    // An empty field stays null without an error; only an asset of another type throws.
    if (asset && !field)
        throw FormatError(fmt::format("{}: {} is neither a sprite nor a texture.", name, asset->GetName()));
}

Rect Sprite::GetUvRect() const
{
    const Vector2 size = m_Texture->GetSize();
    return {m_Region.x / size.x, m_Region.y / size.y, m_Region.width / size.x, m_Region.height / size.y};
}

} // namespace Trunel::Engine
