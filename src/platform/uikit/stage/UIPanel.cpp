/*
 * Builds a panel's content on demand from a package URL and hangs it in a world-space container.
 * Setting a URL only marks the content as due and destroys the old element; the next GetContent
 * call that finds the item in a package creates the new one, and a call that comes too early
 * leaves it due, so asking again later is enough. The container is also made on first use, and is
 * destroyed with the panel.
 */
#include "platform/uikit/stage/UIPanel.h"

#include "platform/engine/render/Roster.h"
#include "platform/engine/render/Sprite.h"
#include "platform/engine/scene/Fields.h"
#include "platform/uikit/elements/ElementFactory.h"
#include "platform/uikit/package/Package.h"
#include "platform/uikit/stage/Stage.h"

namespace Trunel::UiKit {

UIPanel::UIPanel()
{
    Engine::Roster<UIPanel>::Join(*this);
}

void UIPanel::SetUrl(std::string url)
{
    m_Url = std::move(url);
    m_IsContentDue = true;
    if (m_Content)
        m_Content->Destroy();
}

Element* UIPanel::GetContent()
{
    if (m_IsContentDue && Package::FindItemByUrl(m_Url)) {
        // Cleared before the element is made, so that a nested call does not make a second one.
        m_IsContentDue = false;
        m_Content = CreateElement(m_Url);
        GetContainer().AddChild(*m_Content);
    }
    return m_Content.Get();
}

Container& UIPanel::GetContainer()
{
    if (!m_Container) {
        m_Container = Element::Create<Container>("Panel");
        m_Container->SetRenderMode(RenderMode::WorldSpace);
        m_Container->SetScale(Vector2(1 / Engine::Sprite::DefaultPixelsPerUnit));
        m_Container->GetTransform().SetParent(&GetTransform(), false);
    }
    return *m_Container;
}

void UIPanel::Describe(Engine::Fields& fields)
{
    Behaviour::Describe(fields);
    fields("Url", m_Url);
    fields("SortingOrder", m_SortingOrder);
}

void UIPanel::OnEnable()
{
    // It is the stage that refreshes the panels, so there must be one.
    Stage::Get();
}

void UIPanel::OnDisable()
{
    if (m_Container)
        m_Container->GetSceneObject().SetActive(false);
}

void UIPanel::OnDestroyed()
{
    if (m_Container)
        m_Container->Destroy();
}

} // namespace Trunel::UiKit
