#include "platform/uikit/elements/Drawable.h"

#include "platform/engine/core/Console.h"

namespace Trunel::UiKit {

void Drawable::RefreshContent(RefreshContext& context, float alpha)
{
    Engine::Guarded([this] { OnPaint.Raise(); });
    if (IsDestroyed())
        return;
    Change(m_BuiltRect, GetLocalRect());
    if (std::exchange(m_IsStale, false)) {
        Geometry geometry;
        Engine::Guarded([&] { Build(geometry); });
        m_Surface.SetGeometry(geometry);
    }
    m_Surface.Refresh(context, alpha);
}

} // namespace Trunel::UiKit
