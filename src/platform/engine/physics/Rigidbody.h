#pragma once

#include "platform/engine/scene/Behaviour.h"

namespace Trunel::Engine {

/// Makes one body of the colliders on its object and below it, whose contacts are reported to that object too.
/// The engine simulates no forces: a body moves by its transform, and its settings are only kept.
class Rigidbody final : public Behaviour {
public:
    bool UseGravity = true;
    bool IsKinematic = false;
    float AngularDrag = 0;

    void Describe(Fields& fields) override;

private:
    void OnCreate() override { MarkCollidersChanged(); }
    void OnDestroyed() override { MarkCollidersChanged(); }
    void MarkCollidersChanged() const;
};

} // namespace Trunel::Engine
