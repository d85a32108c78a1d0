#include "platform/uikit/elements/Controller.h"

#include <fmt/format.h>

namespace Trunel::UiKit {

void Controller::SetSelectedIndex(int index)
{
    if (index < 0 || index >= std::ssize(m_Definition.Pages))
        throw std::out_of_range(fmt::format("The controller \"{}\" has no page {}.", GetName(), index));
    m_SelectedIndex = index;
    for (const Member& member : m_Members)
        Apply(member);
}

void Controller::ShowOnPages(Element& element, std::vector<std::string> pages)
{
    m_Members.push_back({element, std::move(pages)});
    Apply(m_Members.back());
}

void Controller::Apply(const Member& member) const
{
    const auto isSelected = [this](const std::string& page) { return page == m_Definition.Pages.at(m_SelectedIndex); };
    if (member.Shown)
        member.Shown->SetOnPage(std::ranges::any_of(member.Pages, isSelected));
}

} // namespace Trunel::UiKit
