#pragma once

#include "platform/base/Math.h"
#include "platform/engine/render/Renderer.h"

namespace Trunel::Engine {

/// Renderers in the order in which they are drawn. The painter is in world coordinates.
class RenderQueue {
public:
    /// `worldToView` tells how far away each renderer is.
    RenderQueue(const std::vector<Renderer*>& renderers, const Matrix4& worldToView);

    void DrawOpaque(Painter& painter) const { Draw(painter, false); }
    void DrawTransparent(Painter& painter) const { Draw(painter, true); }

private:
    struct Entry {
        int Layer;
        int Order;
        float Nearness;
        InstanceId Id;
        bool IsTransparent;
        Renderer* Source;
    };

    void Draw(Painter& painter, bool isTransparent) const;

    std::vector<Entry> m_Entries;
};

} // namespace Trunel::Engine
