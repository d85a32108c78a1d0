#pragma once

#include "platform/uikit/elements/Element.h"
#include "platform/uikit/package/Definitions.h"

namespace Trunel::UiKit {

/// Switches a component between pages, each of which shows some of its children. It starts on the first.
class Controller {
public:
    explicit Controller(ControllerDefinition definition) : m_Definition(std::move(definition)) {}

    const std::string& GetName() const { return m_Definition.Name; }

    int GetSelectedIndex() const { return m_SelectedIndex; }
    /// Throws std::out_of_range for a page that it does not have.
    void SetSelectedIndex(int index);

    void ShowOnPages(Element& element, std::vector<std::string> pages);

private:
    struct Member {
        Engine::Handle<Element> Shown;
        std::vector<std::string> Pages;
    };

    void Apply(const Member& member) const;

    ControllerDefinition m_Definition;
    std::vector<Member> m_Members;
    int m_SelectedIndex = 0;
};

} // namespace Trunel::UiKit
