#pragma once

#include "platform/uikit/animation/Transition.h"
#include "platform/uikit/elements/Controller.h"

namespace Trunel::UiKit {

enum class RenderMode {
    /// Flat on the stage.
    ScreenSpace,
    /// Wherever its scene object is, seen through its render camera.
    WorldSpace,
};

/// An element with children, later ones on top. This is what a package's component is made into. Indices count from
/// 0; one that is out of range throws std::out_of_range.
class Container : public Element {
public:
    /// Copy the list before doing anything that may change it.
    const std::vector<Element*>& GetChildren() const { return m_Children; }
    int GetChildCount() const { return static_cast<int>(m_Children.size()); }
    Element& GetChildAt(int index) const;
    /// The first child of that name; null when there is none.
    Element* GetChild(std::string_view name) const;
    /// -1 for an element that is not a child.
    int GetChildIndex(const Element* child) const;

    /// Takes the child from its former parent. Throws std::invalid_argument for a child that holds this container.
    void AddChild(Element& child) { AddChildAt(child, GetChildCount()); }
    void AddChildAt(Element& child, int index);
    /// The child lives on without a parent.
    void RemoveChild(Element& child);

    /// An opaque container takes the touches on its whole rectangle, and not only those on its children.
    bool IsOpaque() const { return m_IsOpaque; }
    void SetOpaque(bool isOpaque) { m_IsOpaque = isOpaque; }

    /// Null when there is none.
    Controller* FindController(std::string_view name);
    void AddController(ControllerDefinition definition) { m_Controllers.emplace_back(std::move(definition)); }

    void AddTransition(TransitionDefinition definition) { m_Transitions.emplace_back(std::move(definition)); }
    // Both throw std::invalid_argument for an unknown name.
    void PlayTransition(std::string_view name, std::function<void()> onComplete = {});
    void StopTransition(std::string_view name) { GetTransition(name).Stop(); }
    bool IsPlayingAnyTransition() const { return std::ranges::any_of(m_Transitions, &Transition::IsPlaying); }

    void SetRenderMode(RenderMode mode) { m_RenderMode = mode; }
    /// Without one, a container in world space is seen through the main camera.
    Engine::Camera* GetRenderCamera() const;
    void SetRenderCamera(Engine::Camera* camera);

protected:
    void RefreshContent(RefreshContext& context, float alpha) override;
    void Dispose() override;
    void CheckInsertIndex(int index) const;

private:
    friend class Element;

    Element* HitContent(Vector2 global) override;
    const Engine::Camera* FindWorldCamera() const override;
    void Unlink(Element& child);
    Transition& GetTransition(std::string_view name);

    /// A child takes itself out as it is destroyed.
    std::vector<Element*> m_Children;
    std::vector<Controller> m_Controllers;
    std::vector<Transition> m_Transitions;
    Engine::Handle<Engine::Camera> m_RenderCamera;
    RenderMode m_RenderMode = RenderMode::ScreenSpace;
    bool m_IsOpaque = false;
};

} // namespace Trunel::UiKit
