#include "ui/widgets/UiKitLoaderEraseComponent.h"

#include "kernel/core/Callbacks.h"
#include "platform/engine/render/Texture2D.h"

namespace Trunel {
namespace {

bool HasPixels(const std::shared_ptr<UiKitTexture>& texture)
{
    return texture && texture->GetNativeTexture() && !texture->GetNativeTexture()->IsDestroyed();
}

/// The image alone and the right way up, also when it is a region of an atlas.
Engine::Image CopyPixels(const UiKitTexture& texture)
{
    const Engine::Image& native = texture.GetNativeTexture()->GetImage();
    Engine::Image copy({texture.GetWidth(), texture.GetHeight()});
    for (int y = 0; y < copy.GetHeight(); ++y) {
        for (int x = 0; x < copy.GetWidth(); ++x) {
            const Vector2 from =
                texture.ToUV((Vector2(x, y) + 0.5F) / Vector2(copy.GetSize())) * Vector2(native.GetSize());
            copy.At(x, y) = native.At(Math::FloorToInt(from.x), Math::FloorToInt(from.y));
        }
    }
    return copy;
}

} // namespace

void UiKitLoaderEraseComponent::ReInit()
{
    // A loader that is not on the stage yet is inactive, so OnCreate has not run.
    FindLoader();
    if (!m_MaskLoader || !HasPixels(m_BackTexture))
        return;
    m_EraseTexture = std::make_shared<Engine::Texture2D>(CopyPixels(*m_BackTexture));
    m_MaskLoader->SetTexture(std::make_shared<UiKitTexture>(m_EraseTexture));
    m_IsFinish = false;
    m_EraseLength = 0;
    m_CurrentPercent = 0;
}

void UiKitLoaderEraseComponent::FindLoader()
{
    if (m_MaskLoader)
        return;
    m_MaskLoader = GetSceneObject().GetComponent<UiKit::Loader>();
    if (m_MaskLoader && !OnImagePaint())
        m_MaskLoader->OnPaint.Add(m_Waiting, GetLifetime().Bind(this, &UiKitLoaderEraseComponent::OnImagePaint));
}

bool UiKitLoaderEraseComponent::OnImagePaint()
{
    UiKit::Loader& loader = *m_MaskLoader;
    if (!HasPixels(loader.GetTexture()))
        return false;
    const bool isFirstImage = !std::exchange(m_BackTexture, loader.GetTexture());
    m_Scale = loader.GetSize() / Vector2(m_BackTexture->GetWidth(), m_BackTexture->GetHeight());
    if (isFirstImage) {
        loader.OnTouchBegin.Add(GetLifetime(), std::bind_front(&UiKitLoaderEraseComponent::OnTouchBegin, this));
        loader.OnTouchMove.Add(GetLifetime(), std::bind_front(&UiKitLoaderEraseComponent::ErasePoint, this));
        loader.OnTouchEnd.Add(GetLifetime(), std::bind_front(&UiKitLoaderEraseComponent::ErasePoint, this));
    }
    return true;
}

void UiKitLoaderEraseComponent::OnTouchBegin(UiKit::EventContext& context)
{
    if (m_IsFinish)
        return;
    context.CaptureTouch();
    ErasePoint(context);
}

void UiKitLoaderEraseComponent::ErasePoint(const UiKit::EventContext& context)
{
    if (m_IsFinish || !m_MaskLoader || !m_EraseTexture || m_EraseTexture->IsDestroyed())
        return;
    // From the top left corner, which is not the origin of a loader that is anchored at its pivot.
    const Rect area = m_MaskLoader->GetLocalRect();
    const Vector2 point = (m_MaskLoader->GlobalToLocal(context.GetPosition()) - Vector2(area.x, area.y)) / m_Scale;
    const Vector2 size = m_EraseTexture->GetSize();
    // The bottom edge belongs to the image, and the right edge does not.
    if (point.x >= 0 && point.y >= 0 && point.x < size.x && point.y <= size.y) {
        EraseAround(point);
        RefreshErasePercent();
    }
}

void UiKitLoaderEraseComponent::EraseAround(Vector2 point)
{
    Engine::Image& image = m_EraseTexture->EditImage();
    // The square lies one pixel up and to the left of the point. No radius reaches further than the image is large.
    const int reach = std::clamp(m_Radius, -1, image.GetWidth() + image.GetHeight());
    const Vector2Int center = Vector2Int(Math::TruncateToInt(point.x), Math::TruncateToInt(point.y)) - 1;
    const Vector2Int first = glm::max(center - reach, Vector2Int(0, 1));
    const Vector2Int last = glm::min(center + reach, image.GetSize() - Vector2Int(1, 0));

    for (int j = first.y; j <= last.y; ++j) {
        for (int i = first.x; i <= last.x; ++i) {
            Engine::Pixel& pixel = image.At(i, image.GetHeight() - j);
            if (pixel.a != 0 && glm::distance(Vector2(i, j), point) <= static_cast<float>(m_Radius)) {
                pixel.a = 0;
                ++m_EraseLength;
            }
        }
    }
}

void UiKitLoaderEraseComponent::RefreshErasePercent()
{
    const float share =
        static_cast<float>(m_EraseLength) / static_cast<float>(m_EraseTexture->GetImage().GetPixels().size());
    m_CurrentPercent = static_cast<float>(Math::RoundToInt(static_cast<double>(share) * 100) / 100.0);
    if (m_FinishPercent <= m_CurrentPercent) {
        m_IsFinish = true;
        // A copy, since the callback may set up the next card.
        Call(std::function(m_EraseFinishEvent));
    }
}

} // namespace Trunel
