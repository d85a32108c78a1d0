/*
 * Sorts renderers once, on construction, and then draws the opaque or the transparent ones in that
 * order. Sort keys and opacity are fixed at construction, but whether a renderer is active is
 * asked at each draw. The queue holds plain pointers, so the renderers must outlive it.
 */
#include "platform/engine/render/RenderQueue.h"

#include "platform/engine/core/Console.h"
#include "platform/engine/render/Painter.h"
#include "platform/engine/scene/Transform.h"

#include <algorithm>
#include <tuple>

namespace Trunel::Engine {

RenderQueue::RenderQueue(const std::vector<Renderer*>& renderers, const Matrix4& worldToView)
{
    m_Entries.reserve(renderers.size());
    for (Renderer* renderer : renderers) {
        // Column 3 of the matrix is the object's position in the world.
        const float distance = (worldToView * renderer->GetTransform().GetLocalToWorld()[3]).z;
        const auto material = renderer->GetMaterial();
        // The first material alone decides; a renderer without one counts as transparent.
        const bool isOpaque = material && material->GetShader()->GetKind() == ShaderKind::Opaque;
        // NaN has no place in an order.
        m_Entries.push_back({renderer->GetSortingLayerID(), renderer->GetSortingOrder(),
                             std::isnan(distance) ? 0 : -distance, renderer->GetInstanceID(), !isOpaque, renderer});
    }
    // Nearness is the negated distance, so ascending order puts -10 before -2, the farther first.
    // The id settles ties, which this sort would otherwise leave in no fixed order.
    std::ranges::sort(m_Entries, {}, [](const Entry& e) { return std::tuple(e.Layer, e.Order, e.Nearness, e.Id); });
}

void RenderQueue::Draw(Painter& painter, bool isTransparent) const
{
    for (const Entry& entry : m_Entries) {
        Renderer& renderer = *entry.Source;
        if (entry.IsTransparent != isTransparent || !renderer.IsActiveAndEnabled())
            continue;
        const auto placed =
            painter.Transform(renderer.IsInWorldSpace() ? Matrix4(1) : renderer.GetTransform().GetLocalToWorld());
        Guarded([&] { renderer.Draw(painter); });
    }
}

} // namespace Trunel::Engine
