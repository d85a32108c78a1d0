#pragma once

#include "platform/engine/scene/Behaviour.h"
#include "platform/uikit/elements/Container.h"

namespace Trunel::UiKit {

/// Shows a component in the scene, with its origin on the panel's scene object and a hundred UI units to one of the
/// world. The cameras that see the object's layer draw it, and it takes the touches that the stage lets through.
class UIPanel final : public Engine::Behaviour {
public:
    UIPanel();

    /// The component appears as soon as its package is there.
    const std::string& GetUrl() const { return m_Url; }
    void SetUrl(std::string url);
    /// Null until then.
    Element* GetContent();
    /// What holds the content. It is in world space.
    Container& GetContainer();

    /// The panel's renderers are numbered from here, or from the end of the panel before it.
    int GetSortingOrder() const { return m_SortingOrder; }
    void SetSortingOrder(int order) { m_SortingOrder = order; }

    /// Lists "Url" and "SortingOrder".
    void Describe(Engine::Fields& fields) override;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroyed() override;

    std::string m_Url;
    int m_SortingOrder = 0;
    bool m_IsContentDue = true;
    Engine::Handle<Container> m_Container;
    Engine::Handle<Element> m_Content;
};

} // namespace Trunel::UiKit
