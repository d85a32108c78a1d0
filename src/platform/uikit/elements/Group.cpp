/*
 * Carries siblings along: when the group moves, those in it are shifted by the same amount and so
 * keep their places relative to it.
 */
#include "platform/uikit/elements/Group.h"

#include "platform/uikit/elements/Container.h"

namespace Trunel::UiKit {

void Group::SetPosition(Vector2 position)
{
    const Vector2 shift = position - GetPosition();
    Element::SetPosition(position);
    if (!GetParent())
        return;
    for (Element* sibling : GetParent()->GetChildren()) {
        // The qualified call bypasses this override, so a sibling that is itself a group does not
        // shift its own members in turn.
        if (sibling->IsInGroup(*this))
            sibling->Element::SetPosition(sibling->GetPosition() + shift);
    }
}

} // namespace Trunel::UiKit
