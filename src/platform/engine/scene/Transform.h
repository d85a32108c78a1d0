#pragma once

#include "platform/base/Event.h"
#include "platform/base/Math.h"
#include "platform/engine/scene/Component.h"

#include <string_view>
#include <vector>

namespace Trunel::Engine {

/// Where a scene object is, and its place in the hierarchy. It lives and dies with its scene object.
class Transform : public Component {
public:
    /// Raised when the placement in the world changes, and then not again until GetLocalToWorld has been read. A
    /// handler only takes note, since the change is still under way.
    Event<> Moved;

    Vector3 GetLocalPosition() const { return m_LocalPosition; }
    Quaternion GetLocalRotation() const { return m_LocalRotation; }
    Vector3 GetLocalEulerAngles() const { return Math::ToEuler(m_LocalRotation); }
    Vector3 GetLocalScale() const { return m_LocalScale; }
    void SetLocalPosition(Vector3 position);
    void SetLocalRotation(Quaternion rotation);
    void SetLocalEulerAngles(Vector3 degrees) { SetLocalRotation(Math::FromEuler(degrees)); }
    void SetLocalScale(Vector3 scale);

    Vector3 GetPosition() const;
    Quaternion GetRotation() const;
    Vector3 GetEulerAngles() const { return Math::ToEuler(GetRotation()); }
    /// The scale in world space; approximate when a rotated child sits in a parent that is scaled unevenly.
    Vector3 GetLossyScale() const;
    void SetPosition(Vector3 position);
    void SetRotation(Quaternion rotation);
    void SetEulerAngles(Vector3 degrees) { SetRotation(Math::FromEuler(degrees)); }

    Vector3 GetRight() const { return TransformDirection({1, 0, 0}); }
    Vector3 GetUp() const { return TransformDirection({0, 1, 0}); }
    Vector3 GetForward() const { return TransformDirection({0, 0, 1}); }
    /// By the shortest rotation from the world's up, so any turn about that axis is lost.
    void SetUp(Vector3 direction) { SetRotation(Math::FromToRotation({0, 1, 0}, direction)); }

    const Matrix4& GetLocalToWorld() const;
    Vector3 TransformPoint(Vector3 local) const { return GetLocalToWorld() * Vector4(local, 1); }
    Vector3 TransformDirection(Vector3 local) const { return glm::normalize(GetRotation()) * local; }
    /// An axis that is scaled to nothing gives 0.
    Vector3 InverseTransformPoint(Vector3 world) const;

    /// The most levels a hierarchy may have, the root being the first. The walks through a hierarchy recurse, so a
    /// chain without end would overflow the stack.
    static constexpr int MaxDepth = 256;

    Transform* GetParent() const { return m_Parent; }
    /// Null moves the object to the root of its scene. Throws std::invalid_argument for a parent that CheckParent
    /// refuses, and then changes nothing.
    void SetParent(Transform* parent, bool keepWorldPlacement = true);
    /// Throws std::invalid_argument for a parent that is this transform or below it, that is being destroyed, or
    /// below which this one and its descendants would reach deeper than MaxDepth.
    void CheckParent(const Transform* parent) const;
    /// Throws std::invalid_argument if a hierarchy `height` levels high would reach deeper than MaxDepth below
    /// `parent` (null: the root of a scene).
    static void CheckRoomBelow(const Transform* parent, int height);
    /// 1 at the root of a scene.
    int GetDepth() const;
    /// Levels from this one to its deepest descendant: 1 without children.
    int GetHeight() const;
    /// Whether this is `other` or below it.
    bool IsChildOf(const Transform& other) const;
    /// Copy the list before doing anything that may change the hierarchy.
    const std::vector<Transform*>& GetChildren() const { return m_Children; }
    /// The child of that name, or the object at that "/"-separated path, active or not. "." and ".." work as in files.
    Transform* Find(std::string_view path);

    void Describe(Fields& fields) override;

private:
    friend class SceneObject;

    bool CanBeDestroyed() const override;
    std::vector<Transform*>& GetSiblings();
    void Unlink();
    void Invalidate();

    // What a setter touches comes first, to share a cache line.
    Vector3 m_LocalPosition;
    mutable bool m_IsMatrixStale = true;
    Transform* m_Parent = nullptr;
    std::vector<Transform*> m_Children;
    Quaternion m_LocalRotation;
    Vector3 m_LocalScale{1};
    mutable Matrix4 m_LocalToWorld;
};

} // namespace Trunel::Engine
