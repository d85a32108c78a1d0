/*
 * Mirrors colliders into Bullet's broad phase and turns what it finds into begin and end
 * callbacks. Changed colliders wait in a queue until Update places them, which happens in each
 * physics step and before each query. The step then tests pairs with a changed member and compares
 * the result with the touches already reported. Ends go out before begins, and touches are kept by
 * instance id, so they may outlive their colliders.
 */
#include "platform/engine/physics/PhysicsWorld.h"

#include "platform/engine/core/Console.h"
#include "platform/engine/physics/CollisionBody.h"
#include "platform/engine/scene/SceneObject.h"

#include <algorithm>

namespace Trunel::Engine {
namespace {

Collider* FindCollider(InstanceId id)
{
    // The cast is unchecked, so the id must have been taken from a collider.
    return static_cast<Collider*>(Object::Find(id));
}

} // namespace

struct PhysicsWorld::Bullet {
    // The pools serve contact manifolds, which nothing here makes.
    static btDefaultCollisionConstructionInfo WithoutPools()
    {
        btDefaultCollisionConstructionInfo info;
        info.m_defaultMaxPersistentManifoldPoolSize = 1;
        info.m_defaultMaxCollisionAlgorithmPoolSize = 1;
        return info;
    }

    btDefaultCollisionConfiguration Configuration{WithoutPools()};
    btCollisionDispatcher Dispatcher{&Configuration};
    btDbvtBroadphase Broadphase;
    // Declared last, since it holds pointers to the three members above and has to be destroyed
    // before them.
    btCollisionWorld World{&Dispatcher, &Broadphase, &Configuration};
};

PhysicsWorld::PhysicsWorld() : m_Bullet(std::make_unique<Bullet>())
{
    // A moving body reserves half its size ahead of it, and so is seldom re-sorted into the tree.
    m_Bullet->Broadphase.setVelocityPrediction(1);
    Host::Get().On(FramePhase::Physics).Add(m_Lifetime, [this] { Step(); });
}

PhysicsWorld::~PhysicsWorld() = default;

void PhysicsWorld::Remove(Collider& collider)
{
    // Taking the pointer out leaves the collider without a body, which HasChanged reads as a
    // change. The body itself is freed only after Bullet has let go of it.
    if (const std::unique_ptr<CollisionBody> body = std::move(collider.m_Body))
        m_Bullet->World.removeCollisionObject(body.get());
    // Set even when there was no body, so that the next step does not return early.
    m_HasChanges = true;
}

void PhysicsWorld::EndTouchesOf(const Collider& collider)
{
    std::vector<Touch> ended;
    std::ranges::copy_if(m_Touches, std::back_inserter(ended), [id = collider.GetInstanceID()](const Touch& touch) {
        return touch.Self == id || touch.Other == id;
    });
    End(ended);
}

// Queued handles whose collider is gone give null and are skipped. A query in the middle of a
// frame may place bodies too; the change flag and the step number keep that change known until the
// next step.
btCollisionWorld& PhysicsWorld::Update()
{
    for (const Handle<Collider> queued : m_Queued) {
        if (Collider* collider = queued.Get())
            Place(*collider);
    }
    m_Queued.clear();
    return m_Bullet->World;
}

void PhysicsWorld::Place(Collider& collider)
{
    collider.m_IsQueued = false;
    const Volume volume = collider.GetVolume();
    // A collider with a NaN or infinite measure leaves the world, and it can return when a later
    // change queues it again.
    if (!collider.IsActiveAndEnabled() || !volume.IsFinite()) {
        Remove(collider);
        return;
    }
    const bool isNew = !collider.m_Body;
    if (isNew)
        collider.m_Body = std::make_unique<CollisionBody>(collider);
    CollisionBody& body = *collider.m_Body;
    body.SetVolume(volume);
    // A body stamped 7 has its pairs tested in step 7. Once the number is 8 it counts as resting,
    // until it is placed again.
    body.ChangedForStep = m_NextStep;
    m_HasChanges = true;

    const int group = collider.IsFlat() ? CollisionBody::FlatGroup : CollisionBody::SpatialGroup;
    if (isNew)
        m_Bullet->World.addCollisionObject(&body, group, group);
    else
        m_Bullet->World.updateSingleAabb(&body);
}

void PhysicsWorld::Step()
{
    Update();
    if (!std::exchange(m_HasChanges, false))
        return;
    m_Bullet->World.computeOverlappingPairs();
    const std::vector<Touch> found = FindChangedTouches();
    std::vector<Touch> ended;
    std::ranges::copy_if(m_Touches, std::back_inserter(ended), [&](const Touch& touch) {
        // A touch between two resting colliders is missing from `found` merely because it was not
        // tested, so it ends only if one side has changed. The binary search relies on `found`
        // being sorted.
        return (HasChanged(touch.Self) || HasChanged(touch.Other)) && !std::ranges::binary_search(found, touch);
    });
    // What the handlers change is for the next step.
    ++m_NextStep;

    End(ended);
    for (const Touch& touch : found) {
        // A touch that goes on is already in the set and is not reported again. The kind of touch
        // and the body object are part of its identity, so turning a contact into an overlap ends
        // the one and begins the other.
        if (m_Touches.insert(touch).second)
            Report(touch, touch.IsOverlap ? &Behaviour::OnOverlapBegin : &Behaviour::OnContactBegin);
    }
}

/// Sorted, so that the order of the reports does not depend on the broad phase.
std::vector<PhysicsWorld::Touch> PhysicsWorld::FindChangedTouches() const
{
    std::vector<Touch> touches;
    const btBroadphasePairArray& pairs = m_Bullet->Broadphase.getOverlappingPairCache()->getOverlappingPairArray();
    for (int i = 0; i < pairs.size(); ++i) {
        const btBroadphaseProxy& first = *pairs[i].m_pProxy0;
        const btBroadphaseProxy& second = *pairs[i].m_pProxy1;
        // The tree pairs bodies by enlarged boxes, so the proxies' own bounds weed out distant
        // pairs before the costlier exact test.
        if (!TestAabbAgainstAabb2(first.m_aabbMin, first.m_aabbMax, second.m_aabbMin, second.m_aabbMax))
            continue;
        const CollisionBody& a = CollisionBody::Of(first);
        const CollisionBody& b = CollisionBody::Of(second);
        if ((a.ChangedForStep == m_NextStep || b.ChangedForStep == m_NextStep) && a.Touches(b))
            AddTouches(a.Owner, b.Owner, touches);
    }
    std::ranges::sort(touches);
    return touches;
}

void PhysicsWorld::AddTouches(const Collider& a, const Collider& b, std::vector<Touch>& touches)
{
    const bool isOverlap = a.IsTrigger() || b.IsTrigger();
    // Colliders of one body never touch each other, and two plain colliders without a rigid body,
    // such as a floor and a wall, report nothing.
    if (&a.GetBodyObject() == &b.GetBodyObject() || !(isOverlap || a.GetRigidbody() || b.GetRigidbody()))
        return;
    for (const auto& [self, other] : {std::pair(&a, &b), std::pair(&b, &a)}) {
        const SceneObject& body = self->GetBodyObject();
        // With 0 for the collider's own object, its behaviours are not listed twice in Report.
        touches.push_back({self->GetInstanceID(), other->GetInstanceID(), isOverlap,
                           &body == &self->GetSceneObject() ? 0 : body.GetInstanceID()});
    }
}

bool PhysicsWorld::HasChanged(InstanceId collider) const
{
    const Collider* found = FindCollider(collider);
    // A collider that is gone or has no body can no longer be found in a pair, so it counts as
    // changed and its touches end.
    return !found || !found->m_Body || found->m_Body->ChangedForStep == m_NextStep;
}

void PhysicsWorld::End(const std::vector<Touch>& touches)
{
    for (const Touch& touch : touches) {
        // A handler may destroy a collider and so come back here through EndTouchesOf. Erasing
        // before reporting means that each end is told once, whichever call gets to it first.
        if (m_Touches.erase(touch) != 0)
            Report(touch, touch.IsOverlap ? &Behaviour::OnOverlapEnd : &Behaviour::OnContactEnd);
    }
}

void PhysicsWorld::Report(const Touch& touch, void (Behaviour::*callback)(Collider&))
{
    const Collider* self = FindCollider(touch.Self);
    if (!self)
        return;
    std::vector<Behaviour*> listeners = self->GetSceneObject().GetComponents<Behaviour>();
    if (const SceneObject* body = SceneObject::FromInstanceID(touch.BodyObject))
        std::ranges::copy(body->GetComponents<Behaviour>(), std::back_inserter(listeners));
    for (Behaviour* listener : listeners) {
        // Looked up anew for each listener, because the handler before it may have destroyed the
        // other collider.
        Collider* other = FindCollider(touch.Other);
        if (other && listener->m_IsCreated && !listener->IsBeingDestroyed())
            Guarded([&] { (listener->*callback)(*other); });
    }
}

} // namespace Trunel::Engine
