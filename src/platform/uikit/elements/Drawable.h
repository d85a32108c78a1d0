#pragma once

#include "platform/uikit/elements/Element.h"

namespace Trunel::UiKit {

/// Base of the elements that draw something themselves.
class Drawable : public Element {
public:
    /// Tints an image, and fills a text or shape.
    Color GetColor() const { return m_Color; }
    void SetColor(Color color) { Change(m_Color, color); }

    /// Has the triangles built again before the next frame is drawn.
    void Invalidate() { m_IsStale = true; }

    /// Raised in every frame in which the element shows, before it is drawn.
    Event<> OnPaint;

protected:
    Drawable() = default;

    virtual void Build(Geometry& geometry) = 0;
    void RefreshContent(RefreshContext& context, float alpha) override;
    int GetSortingLayerID() const { return m_Surface.GetSortingLayerID(); }

    /// Sets a field that the triangles depend on.
    template <class T>
    void Change(T& field, T value)
    {
        m_IsStale |= field != value;
        field = std::move(value);
    }

private:
    void OnCreated() final { m_Surface.Attach(GetSceneObject()); }

    Surface m_Surface;
    Color m_Color;
    Rect m_BuiltRect;
    bool m_IsStale = true;
};

} // namespace Trunel::UiKit
