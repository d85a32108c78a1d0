#pragma once

#include "platform/engine/physics/Volume.h"
#include "platform/engine/scene/Behaviour.h"

#include <memory>

namespace Trunel::Engine {

struct CollisionBody;
class Rigidbody;

/// A shape that rays hit and that other colliders meet. It takes part while it is enabled and its object is active.
///
/// Two colliders of different objects *overlap* when either is a trigger, and are *in contact* when neither is and at
/// least one has a rigid body. See Behaviour for the callbacks.
class Collider : public Behaviour {
public:
    ~Collider() override;

    bool IsTrigger() const { return m_IsTrigger; }
    void SetTrigger(bool isTrigger) { Change(m_IsTrigger, isTrigger); }
    /// In the object's own space, like every measure of a shape.
    Vector3 GetCenter() const { return m_Center; }
    void SetCenter(Vector3 center) { Change(m_Center, center); }

    /// In world space.
    virtual Volume GetVolume() const = 0;
    Bounds GetBounds() const { return GetVolume().GetBounds(); }
    Vector3 GetClosestPoint(Vector3 point) const { return GetVolume().GetClosestPoint(point); }

    /// The nearest one on the collider's object or above it. Null when there is none.
    Rigidbody* GetRigidbody() const;
    /// The object of the rigid body, or the collider's own.
    SceneObject& GetBodyObject() const;

    void Describe(Fields& fields) override;

protected:
    Collider();

    /// Where the shape is, without its measures.
    Volume GetPlacedVolume() const;
    Vector3 GetWorldScale() const;

    template <class T>
    void Change(T& field, T value)
    {
        field = value;
        MarkChanged();
    }

private:
    friend class PhysicsWorld;
    friend class Rigidbody;

    /// A flat collider meets only other flat ones, and no query finds it.
    virtual bool IsFlat() const { return false; }
    void MarkChanged();
    void OnEnable() final;
    void OnDisable() final;
    void OnDestroyed() final;

    Vector3 m_Center;
    bool m_IsTrigger = false;
    bool m_IsQueued = false;
    /// Null while the collider takes no part.
    std::unique_ptr<CollisionBody> m_Body;
};

} // namespace Trunel::Engine
