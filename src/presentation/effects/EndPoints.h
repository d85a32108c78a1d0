#pragma once

#include "platform/engine/core/Handle.h"
#include "platform/engine/scene/SceneObject.h"

#include <utility>

namespace Trunel::ViDeva {

/// What an effect is stretched between: two scene objects while both are alive, and two fixed points otherwise.
struct EndPoints {
    Vector3 StartPos{0};
    Vector3 TargetPos{0};
    Engine::Handle<Engine::SceneObject> StartObject;
    Engine::Handle<Engine::SceneObject> TargetObject;

    /// The start and the target, in the world.
    std::pair<Vector3, Vector3> Resolve() const;
    void Describe(Engine::Fields& fields);
};

} // namespace Trunel::ViDeva
