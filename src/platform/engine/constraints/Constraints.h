#pragma once

#include "platform/engine/scene/Behaviour.h"
#include "platform/engine/scene/Transform.h"

#include <vector>

namespace Trunel::Engine {

struct ConstraintSource {
    Handle<Transform> Followed;
    float Weight = 1;
    // For a parent constraint: where the object sits in the source's space, unscaled, and its Euler angles there.
    Vector3 TranslationOffset;
    Vector3 RotationOffset;

    void Describe(Fields& fields);
};

/// Places its object by other objects in every frame, after tweens and animations have moved those. Sources blend by
/// weight; without a live one the object stays where it is.
class Constraint : public Behaviour {
public:
    std::vector<ConstraintSource> Sources;
    bool IsActive = false;

    void Describe(Fields& fields) override;

protected:
    /// Calls `blend(source, share)` for each source that counts, where `share` is its part of the weight so far.
    /// False when none does.
    template <class Blend>
    bool BlendSources(Blend blend) const;
};

/// Follows position and rotation, as a child would.
class ParentConstraint final : public Constraint {
    void OnLateFrame() override;
};

class PositionConstraint final : public Constraint {
public:
    /// In world space.
    Vector3 TranslationOffset;

    void Describe(Fields& fields) override;

private:
    void OnLateFrame() override;
};

} // namespace Trunel::Engine
