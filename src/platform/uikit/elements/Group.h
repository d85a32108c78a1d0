#pragma once

#include "platform/uikit/elements/Element.h"

namespace Trunel::UiKit {

/// Draws nothing itself. The siblings that have it as their group move, fade and hide with it.
class Group final : public Element {
public:
    void SetPosition(Vector2 position) override;

private:
    Element* HitContent(Vector2 /*global*/) override { return nullptr; }
};

} // namespace Trunel::UiKit
