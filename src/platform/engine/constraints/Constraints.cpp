/*
 * Moves an object to the weighted blend of the transforms it follows. In each late frame a
 * constraint hands BlendSources a function that mixes one source into a running result. The object
 * is written to just when some source counted.
 */
#include "platform/engine/constraints/Constraints.h"

#include "platform/engine/scene/Fields.h"

namespace Trunel::Engine {

void ConstraintSource::Describe(Fields& fields)
{
    fields("Followed", Followed);
    fields("Weight", Weight);
    fields("TranslationOffset", TranslationOffset);
    fields("RotationOffset", RotationOffset);
}

void Constraint::Describe(Fields& fields)
{
    Behaviour::Describe(fields);
    fields("Sources", Sources);
    fields("IsActive", IsActive);
}

// Dividing by the weight so far gives a true weighted mean in one pass. Weights 1, 1 and 2 get
// shares 1, 1/2 and 1/2, which leave the positions with 1/4, 1/4 and 1/2 of the result.
template <class Blend>
bool Constraint::BlendSources(Blend blend) const
{
    float weight = 0;
    for (const ConstraintSource& source : Sources) {
        if (IsActive && source.Followed && source.Weight > 0) {
            weight += source.Weight;
            blend(source, source.Weight / weight);
        }
    }
    return weight > 0;
}

void ParentConstraint::OnLateFrame()
{
    Vector3 position;
    Quaternion rotation;
    const auto blend = [&](const ConstraintSource& source, float share) {
        const Transform& parent = *source.Followed;
        position =
            glm::mix(position, parent.GetPosition() + parent.TransformDirection(source.TranslationOffset), share);
        // The offset is multiplied on the right, so it turns within the source's own space.
        // Rotations blend pairwise, so with three or more sources their order can matter.
        rotation =
            glm::slerp(rotation, glm::normalize(parent.GetRotation()) * Math::FromEuler(source.RotationOffset), share);
    };
    if (BlendSources(blend)) {
        GetTransform().SetPosition(position);
        GetTransform().SetRotation(rotation);
    }
}

void PositionConstraint::Describe(Fields& fields)
{
    Constraint::Describe(fields);
    fields("TranslationOffset", TranslationOffset);
}

void PositionConstraint::OnLateFrame()
{
    Vector3 position;
    const auto blend = [&](const ConstraintSource& source, float share) {
        position = glm::mix(position, source.Followed->GetPosition(), share);
    };
    // Added once after the blend, so neither the weights nor the sources' rotations affect it.
    if (BlendSources(blend))
        GetTransform().SetPosition(position + TranslationOffset);
}

} // namespace Trunel::Engine
