#pragma once

#include "platform/uikit/UiKitTexture.h"
#include "platform/uikit/elements/Drawable.h"

namespace Trunel::UiKit {

/// Shows an image of a package, stretched to the element's size, as soon as its atlas has arrived. It follows the
/// branch.
class Image : public Drawable {
public:
    const std::string& GetUrl() const { return m_Url; }
    /// Asks for the image's atlas. A URL that names no image shows nothing. An element without a size takes that of
    /// the image.
    void SetUrl(std::string url);

    const std::shared_ptr<UiKitTexture>& GetTexture() const { return m_Texture; }

protected:
    /// Shows this in place of a package's image.
    void SetTexture(std::shared_ptr<UiKitTexture> texture);

private:
    void Build(Geometry& geometry) override;
    void RefreshContent(RefreshContext& context, float alpha) override;
    void Show(std::shared_ptr<UiKitTexture> texture);
    void ResolveUrl();

    std::string m_Url;
    int m_TranslationRevision = 0;
    std::shared_ptr<UiKitTexture> m_Texture;
    Engine::InstanceId m_BuiltNativeTexture = 0;
};

/// An image that scripts may also fill with a texture of their own.
class Loader final : public Image {
public:
    using Image::SetTexture;
};

} // namespace Trunel::UiKit
