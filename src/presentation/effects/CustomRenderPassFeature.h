#pragma once

#include "platform/engine/render/PipelineSettings.h"

#include <optional>

namespace Trunel {

/// The game's place in every camera's drawing, after the opaque objects. It draws nothing there.
class CustomRenderPassFeature final : public Engine::RenderFeature {
public:
    class CustomRenderPass final : public Engine::RenderPass {
    public:
        using RenderPass::RenderPass;

        void Execute(Engine::Camera&, Engine::Painter&) override {}
    };

    void Create() override { m_ScriptablePass.emplace(Engine::RenderPassEvent::AfterOpaques); }

    void AddRenderPasses(Engine::Camera&, std::vector<Engine::RenderPass*>& queue) override
    {
        if (m_ScriptablePass)
            queue.push_back(&*m_ScriptablePass);
    }

private:
    std::optional<CustomRenderPass> m_ScriptablePass;
};

} // namespace Trunel
