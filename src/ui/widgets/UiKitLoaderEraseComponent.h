#pragma once

#include "platform/engine/scene/Behaviour.h"
#include "platform/uikit/elements/Image.h"

namespace Trunel {

/// Lets the player scratch off the image of the loader on whose scene object it sits, and reports once when enough
/// of it is gone. Only pixels that were not transparent count, so an image with holes needs a lower share.
class UiKitLoaderEraseComponent final : public Engine::Behaviour {
public:
    /// In pixels of the image.
    int GetEarseRadius() const { return m_Radius; }
    void SetEarseRadius(int radius) { m_Radius = radius; }
    float GetCalFinishPercent() const { return m_FinishPercent; }
    void SetCalFinishPercent(float share) { m_FinishPercent = share; }
    void SetEraseFinishEvent(std::function<void()> onFinish) { m_EraseFinishEvent = std::move(onFinish); }
    /// The share that has been erased, to two decimal places.
    float GetCurrentPercent() const { return m_CurrentPercent; }

    /// Has the loader show a copy of its image, and starts counting afresh. Does nothing before the image is there.
    void ReInit();
    /// Stops taking the loader's image at every paint, which a component that had to wait for it does.
    void StopWaitingForPaints() { m_Waiting.End(); }

private:
    void OnCreate() override { FindLoader(); }
    void FindLoader();
    /// Returns whether the loader has an image.
    bool OnImagePaint();
    void OnTouchBegin(UiKit::EventContext& context);
    void ErasePoint(const UiKit::EventContext& context);
    void EraseAround(Vector2 point);
    void RefreshErasePercent();

    int m_Radius = 10;
    float m_FinishPercent = 0.9F;
    std::function<void()> m_EraseFinishEvent;

    Engine::Handle<UiKit::Loader> m_MaskLoader;
    Lifetime m_Waiting;
    std::shared_ptr<UiKitTexture> m_BackTexture;
    std::shared_ptr<Engine::Texture2D> m_EraseTexture;
    /// Units of the loader to one pixel of the image.
    Vector2 m_Scale{1};
    int m_EraseLength = 0;
    float m_CurrentPercent = 0;
    bool m_IsFinish = false;
};

} // namespace Trunel
