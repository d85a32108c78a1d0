#pragma once

#include "platform/base/Event.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/uikit/stage/Surface.h"
#include "platform/uikit/touch/EventContext.h"

namespace Trunel::Engine {
class Camera;
}

namespace Trunel::UiKit {

class Container;
class Group;

/// Base of everything in the UI. An element lives on a scene object of its own, so the engine owns it: it stays until
/// it or a parent is destroyed, also while it has no parent.
///
/// In every space y runs down. An element's local coordinates start at its top left corner, or at its pivot when that
/// is its anchor; its position is where that point lies among the local coordinates of its parent, before scale and
/// rotation, which work about the pivot. Global coordinates are screen pixels from the top left, and root coordinates
/// the local ones of the stage's root.
class Element : public Engine::Component {
public:
    /// A new element without a parent.
    template <std::derived_from<Element> T>
    static T& Create(std::string name = {})
    {
        T& element = CreateObject(std::move(name)).AddComponent<T>();
        static_cast<Element&>(element).OnCreated();
        return element;
    }
    /// Destroys the element at once, with its scene object and its children.
    void Destroy();

    Container* GetParent() const;
    void RemoveFromParent();
    /// Whether this is `other` or below it.
    bool IsWithin(const Element& other) const;

    /// The URL of the package item it was made from; empty when there is none.
    const std::string& GetSourceUrl() const { return m_SourceUrl; }
    void SetSourceUrl(std::string url) { m_SourceUrl = std::move(url); }

    Vector2 GetPosition() const { return m_Position; }
    virtual void SetPosition(Vector2 position);
    Vector2 GetSize() const { return m_Size; }
    virtual void SetSize(Vector2 size);
    Vector2 GetScale() const { return m_Scale; }
    void SetScale(Vector2 scale);
    /// Degrees, clockwise.
    float GetRotation() const { return m_Rotation; }
    void SetRotation(float degrees);
    /// In fractions of the size.
    Vector2 GetPivot() const { return m_Pivot; }
    bool IsPivotAsAnchor() const { return m_IsPivotAsAnchor; }
    void SetPivot(Vector2 pivot, bool asAnchor);

    /// The element's rectangle in its local coordinates.
    Rect GetLocalRect() const;
    /// Ignoring scale and rotation, among the coordinates of the parent.
    Vector2 GetTopLeft() const { return m_Position - GetAnchorOffset(); }
    void SetTopLeft(Vector2 corner) { SetPosition(corner + GetAnchorOffset()); }

    Vector2 LocalToGlobal(Vector2 local) const;
    Vector2 GlobalToLocal(Vector2 global) const;
    Vector2 LocalToRoot(Vector2 local) const;
    Vector2 RootToLocal(Vector2 root) const;
    /// Where the camera shows a point of the world.
    Vector2 WorldToLocal(Vector3 world, const Engine::Camera& camera) const;

    float GetAlpha() const { return m_Alpha; }
    void SetAlpha(float alpha) { m_Alpha = alpha; }
    bool IsVisible() const { return m_IsVisible; }
    void SetVisible(bool isVisible) { m_IsVisible = isVisible; }
    /// For the controller that shows the element on some of its pages only.
    void SetOnPage(bool isOnPage) { m_IsOnPage = isOnPage; }
    /// Visible, on its page, and not hidden with its group. Parents do not count.
    bool IsShown() const;

    Group* GetGroup() const;
    /// Throws std::invalid_argument for a group that would end up in itself.
    void SetGroup(Group* group);
    /// Directly, or through the group of its group.
    bool IsInGroup(const Element& group) const;

    /// Touches pass through an element that is not touchable, and through its children.
    bool IsTouchable() const { return m_IsTouchable; }
    void SetTouchable(bool isTouchable) { m_IsTouchable = isTouchable; }
    const std::string& GetClickSound() const { return m_ClickSound; }
    /// The URL of a sound item.
    void SetClickSound(std::string url);

    /// The topmost element at a global point, among this one and those below it.
    Element* HitTest(Vector2 global);
    /// Brings the scene objects and renderers of this element and those below it up to date.
    void Refresh(RefreshContext& context, float parentAlpha);

    Event<EventContext&> OnTouchBegin;
    Event<EventContext&> OnTouchMove;
    Event<EventContext&> OnTouchEnd;
    Event<EventContext&> OnClick;

protected:
    Element() = default;

    /// The element has its scene object now.
    virtual void OnCreated() {}
    virtual void RefreshContent(RefreshContext& /*context*/, float /*alpha*/) {}
    virtual Element* HitContent(Vector2 global);
    /// The camera through which the element is seen, for one that lies in the world.
    virtual const Engine::Camera* FindWorldCamera() const { return nullptr; }
    void Dispose() override;

private:
    friend class Container;

    static Engine::SceneObject& CreateObject(std::string name);

    /// From the top left corner to the origin.
    Vector2 GetAnchorOffset() const { return m_IsPivotAsAnchor ? m_Pivot * m_Size : Vector2(); }
    Vector2 LocalToParent(Vector2 local) const;
    Vector2 ParentToLocal(Vector2 point) const;
    void PlaceTransform();
    float GetAlphaInGroup() const;

    Engine::Handle<Container> m_Parent;
    Engine::Handle<Group> m_Group;
    std::string m_SourceUrl;
    std::string m_ClickSound;

    Vector2 m_Position;
    Vector2 m_Size;
    Vector2 m_Scale{1};
    Vector2 m_Pivot;
    float m_Rotation = 0;
    float m_Alpha = 1;
    bool m_IsPivotAsAnchor = false;
    bool m_IsVisible = true;
    bool m_IsOnPage = true;
    bool m_IsTouchable = true;
};

} // namespace Trunel::UiKit
