#pragma once

#include "platform/uikit/package/Definitions.h"

#include <functional>
#include <memory>

namespace Trunel::Tweens {
class Sequence;
}

namespace Trunel::UiKit {

class Container;

/// An animation of a component and its children, as the package describes it.
class Transition {
public:
    explicit Transition(TransitionDefinition definition) : m_Definition(std::move(definition)) {}

    const std::string& GetName() const { return m_Definition.Name; }
    bool IsPlaying() const;

    /// Starts over when it is playing. Steps whose child is gone are left out.
    void Play(Container& owner, std::function<void()> onComplete);
    /// Leaves the elements where they are, and does not call back.
    void Stop();

private:
    TransitionDefinition m_Definition;
    std::shared_ptr<Tweens::Sequence> m_Sequence;
};

} // namespace Trunel::UiKit
