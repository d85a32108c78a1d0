/*
 * Picks the two ends of an effect afresh at each call, so ends given by objects follow their
 * movement.
 */
#include "presentation/effects/EndPoints.h"

#include "platform/engine/scene/Fields.h"

namespace Trunel::ViDeva {

std::pair<Vector3, Vector3> EndPoints::Resolve() const
{
    // If either object is gone, both fixed points are used, never one of each.
    if (StartObject && TargetObject)
        return {StartObject->GetTransform().GetPosition(), TargetObject->GetTransform().GetPosition()};
    return {StartPos, TargetPos};
}

void EndPoints::Describe(Engine::Fields& fields)
{
    fields("StartPos", StartPos);
    fields("TargetPos", TargetPos);
    fields("StartObject", StartObject);
    fields("TargetObject", TargetObject);
}

} // namespace Trunel::ViDeva
