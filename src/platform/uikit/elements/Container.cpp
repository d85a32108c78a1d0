#include "platform/uikit/elements/Container.h"

#include "platform/base/Strings.h"
#include "platform/engine/render/Camera.h"
#include "platform/uikit/stage/Stage.h"

#include <fmt/format.h>

#include <ranges>

namespace Trunel::UiKit {

Element& Container::GetChildAt(int index) const
{
    if (index < 0 || index >= GetChildCount())
        throw std::out_of_range(fmt::format("There is no child {} among {}.", index, GetChildCount()));
    return *m_Children[index];
}

Element* Container::GetChild(std::string_view name) const
{
    const auto found = std::ranges::find(m_Children, name, &Element::GetName);
    return found != m_Children.end() ? *found : nullptr;
}

int Container::GetChildIndex(const Element* child) const
{
    const auto found = std::ranges::find(m_Children, child);
    return found != m_Children.end() ? static_cast<int>(found - m_Children.begin()) : -1;
}

void Container::AddChildAt(Element& child, int index)
{
    CheckInsertIndex(index);
    if (IsWithin(child))
        throw std::invalid_argument("An element cannot be put below itself.");
    if (IsBeingDestroyed() || child.IsBeingDestroyed())
        throw std::invalid_argument("The element is being destroyed.");
    // Before anything changes: the transforms refuse a chain deeper than the walks through it can go.
    child.GetTransform().CheckParent(&GetTransform());

    if (Container* former = child.GetParent())
        former->Unlink(child);
    m_Children.insert(m_Children.begin() + std::min(index, GetChildCount()), &child);
    child.m_Parent = this;
    // Last, since this wakes behaviours.
    child.GetTransform().SetParent(&GetTransform(), false);
}

void Container::RemoveChild(Element& child)
{
    if (child.GetParent() != this)
        return;
    Unlink(child);
    child.SetGroup(nullptr);
    child.GetTransform().SetParent(&Stage::Get().GetWings(), false);
}

Controller* Container::FindController(std::string_view name)
{
    const auto found = std::ranges::find(m_Controllers, name, &Controller::GetName);
    return found != m_Controllers.end() ? &*found : nullptr;
}

void Container::PlayTransition(std::string_view name, std::function<void()> onComplete)
{
    GetTransition(name).Play(*this, std::move(onComplete));
}

Engine::Camera* Container::GetRenderCamera() const
{
    return m_RenderCamera.Get();
}

void Container::SetRenderCamera(Engine::Camera* camera)
{
    m_RenderCamera = camera;
}

void Container::RefreshContent(RefreshContext& context, float alpha)
{
    // By index, since a behaviour that is woken on the way may change the list.
    for (std::size_t i = 0; i < m_Children.size(); ++i)
        m_Children[i]->Refresh(context, alpha);
}

void Container::Dispose()
{
    std::ranges::for_each(m_Transitions, &Transition::Stop);
    for (Element* child : std::exchange(m_Children, {})) {
        if (child->GetParent() == this && !child->IsDestroyed())
            child->Destroy();
    }
    Element::Dispose();
}

void Container::CheckInsertIndex(int index) const
{
    if (index < 0 || index > GetChildCount())
        throw std::out_of_range(fmt::format("There is no place {} among {} children.", index, GetChildCount()));
}

Element* Container::HitContent(Vector2 global)
{
    for (Element* child : m_Children | std::views::reverse) {
        if (Element* hit = child->HitTest(global))
            return hit;
    }
    return m_IsOpaque ? Element::HitContent(global) : nullptr;
}

const Engine::Camera* Container::FindWorldCamera() const
{
    if (m_RenderMode != RenderMode::WorldSpace)
        return nullptr;
    return m_RenderCamera ? m_RenderCamera.Get() : Engine::Camera::GetMain();
}

void Container::Unlink(Element& child)
{
    std::erase(m_Children, &child);
    child.m_Parent = nullptr;
}

Transition& Container::GetTransition(std::string_view name)
{
    const auto found = std::ranges::find(m_Transitions, name, &Transition::GetName);
    if (found == m_Transitions.end())
        throw std::invalid_argument(fmt::format("There is no transition \"{}\".", Strings::Excerpt(name)));
    return *found;
}

} // namespace Trunel::UiKit
