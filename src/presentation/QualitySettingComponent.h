#pragma once

#include "kernel/core/QoComponentBase.h"
#include "platform/engine/render/PipelineSettings.h"

namespace Trunel {

/// Trades sharpness for speed, by drawing the scene at a fraction of the screen's size.
class QualitySettingComponent final : public QoComponentBase {
public:
    void InitComponent() override;
    void Describe(Engine::Fields& fields) override;

    /// Kept between 0.2 and 1.
    void SetRenderScale(float value);
    /// -1 when there has never been a pipeline.
    float GetCurrentRenderScale();

private:
    /// The pipeline in use, else the last one seen.
    Engine::PipelineSettings* RefreshPipeline();

    /// As it was asked for.
    float m_RenderScaling = 1;
    std::shared_ptr<Engine::PipelineSettings> m_CachedRenderPipeline;
};

} // namespace Trunel
