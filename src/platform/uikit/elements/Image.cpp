/*
 * Shows a texture, found through a package URL or given directly, as one quad over the element's
 * rectangle. SetUrl and a new translation revision both lead to ResolveUrl, while SetTexture
 * clears the URL so that later refreshes leave its texture alone. Each refresh also compares the
 * native texture with the one noted before, because it may arrive after the image is first shown.
 */
#include "platform/uikit/elements/Image.h"

#include "platform/engine/render/Texture2D.h"
#include "platform/uikit/Translation.h"
#include "platform/uikit/package/Package.h"

namespace Trunel::UiKit {

void Image::SetUrl(std::string url)
{
    m_Url = std::move(url);
    ResolveUrl();
}

void Image::SetTexture(std::shared_ptr<UiKitTexture> texture)
{
    m_Url.clear();
    Show(std::move(texture));
}

void Image::Build(Geometry& geometry)
{
    if (!m_Texture || !m_Texture->GetNativeTexture())
        return;
    // In v this runs from 1 down to 0, against the element's y, since the rows of a texture count
    // from the bottom.
    Geometry::Corners uvs = Geometry::CornersOf({0, 1, 1, -1});
    for (Vector2& uv : uvs)
        uv = m_Texture->ToUV(uv);
    geometry.AddQuad(m_Texture->GetNativeTexture(), Geometry::CornersOf(GetLocalRect()), uvs, GetColor());
}

void Image::RefreshContent(RefreshContext& context, float alpha)
{
    if (!m_Url.empty() && m_TranslationRevision != Translation::GetRevision())
        ResolveUrl();
    const Engine::Texture2D* native = m_Texture ? m_Texture->GetNativeTexture().get() : nullptr;
    Change(m_BuiltNativeTexture, native ? native->GetInstanceID() : 0);
    Drawable::RefreshContent(context, alpha);
}

void Image::Show(std::shared_ptr<UiKitTexture> texture)
{
    Change(m_Texture, std::move(texture));
    // Only a size of zero in both directions is filled in, so a later texture with other measures
    // is stretched to the size the first one gave.
    if (m_Texture && GetSize() == Vector2(0))
        SetSize({m_Texture->GetWidth(), m_Texture->GetHeight()});
}

void Image::ResolveUrl()
{
    m_TranslationRevision = Translation::GetRevision();
    PackageItem* item = Package::FindItemByUrl(m_Url);
    const bool isImage = item && item->Type == PackageItemType::Image;
    Show(isImage ? item->Texture : nullptr);
    if (isImage)
        item->Owner->RequestItemAsset(*item);
}

} // namespace Trunel::UiKit
