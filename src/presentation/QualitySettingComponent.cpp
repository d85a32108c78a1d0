/*
 * Holds a requested render scale and passes a limited form of it to the active render pipeline,
 * which is looked up again at each call, so that a pipeline swapped in at run time is the one read
 * and written.
 */
#include "presentation/QualitySettingComponent.h"

#include "kernel/log/Log.h"
#include "platform/engine/render/Graphics.h"
#include "platform/engine/scene/Fields.h"

#include <algorithm>

namespace Trunel {

void QualitySettingComponent::InitComponent()
{
    QoComponentBase::InitComponent();
    // At exactly 1 nothing is sent, so the pipeline keeps whatever scale it has.
    if (m_RenderScaling != 1)
        SetRenderScale(m_RenderScaling);
}

void QualitySettingComponent::Describe(Engine::Fields& fields)
{
    QoComponentBase::Describe(fields);
    fields("RenderScaling", m_RenderScaling);
}

void QualitySettingComponent::SetRenderScale(float value)
{
    m_RenderScaling = value;
    // The field keeps the raw request: 0.1 is sent as 0.2, 0.5 unchanged and 3 as 1.
    if (Engine::PipelineSettings* pipeline = RefreshPipeline())
        pipeline->SetRenderScale(value < 1 ? std::max(value, 0.2F) : 1);
    else
        Log::Error("[Trunel] QualitySetting (SetRenderScale): Current Pipeline is null");
}

float QualitySettingComponent::GetCurrentRenderScale()
{
    const Engine::PipelineSettings* pipeline = RefreshPipeline();
    return pipeline ? pipeline->GetRenderScale() : -1;
}

Engine::PipelineSettings* QualitySettingComponent::RefreshPipeline()
{
    if (const auto& active = Engine::Graphics::GetPipeline())
        m_CachedRenderPipeline = active;
    return m_CachedRenderPipeline.get();
}

} // namespace Trunel
