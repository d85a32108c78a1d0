#pragma once

#include "platform/engine/core/Host.h"
#include "platform/engine/physics/Collider.h"

#include <set>
#include <vector>

class btCollisionWorld;

namespace Trunel::Engine {

/// Keeps Bullet's world in step with the colliders, and reports who begins and ceases to touch. It looks only at
/// colliders that have changed, so those at rest cost nothing. Internal to the engine.
class PhysicsWorld {
public:
    PhysicsWorld();
    ~PhysicsWorld();
    static PhysicsWorld& Get() { return Host::Service<PhysicsWorld>(); }

    void Queue(Collider& changed) { m_Queued.emplace_back(changed); }
    void Remove(Collider& collider);
    /// Reports the ends at once, for a collider that will be gone by the next step.
    void EndTouchesOf(const Collider& collider);

    /// Takes in the queued changes.
    btCollisionWorld& Update();

private:
    struct Bullet;

    /// One side's view of a pair. Each side is told by itself, since a handler may change anything in between.
    struct Touch {
        InstanceId Self;
        InstanceId Other;
        bool IsOverlap;
        /// The object of the own rigid body, which is told too; 0 when there is none besides the collider's own.
        InstanceId BodyObject;

        auto operator<=>(const Touch&) const = default;
    };

    void Place(Collider& collider);
    void Step();
    std::vector<Touch> FindChangedTouches() const;
    static void AddTouches(const Collider& a, const Collider& b, std::vector<Touch>& touches);
    bool HasChanged(InstanceId collider) const;
    void End(const std::vector<Touch>& touches);
    static void Report(const Touch& touch, void (Behaviour::*callback)(Collider&));

    std::unique_ptr<Bullet> m_Bullet;
    std::vector<Handle<Collider>> m_Queued;
    /// Those whose begin has been reported, and whose end has not.
    std::set<Touch> m_Touches;
    std::uint64_t m_NextStep = 1;
    bool m_HasChanges = false;
    Lifetime m_Lifetime;
};

} // namespace Trunel::Engine
