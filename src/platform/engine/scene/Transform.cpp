#include "platform/engine/scene/Transform.h"

#include "platform/engine/scene/Fields.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/SceneObject.h"

#include <algorithm>
#include <stdexcept>

namespace Trunel::Engine {
namespace {

Vector3 DivideOrZero(Vector3 a, Vector3 b)
{
    return {b.x == 0 ? 0 : a.x / b.x, b.y == 0 ? 0 : a.y / b.y, b.z == 0 ? 0 : a.z / b.z};
}

Quaternion InverseRotation(Quaternion rotation)
{
    return glm::conjugate(glm::normalize(rotation));
}

} // namespace

void Transform::SetLocalPosition(Vector3 position)
{
    m_LocalPosition = position;
    Invalidate();
}

void Transform::SetLocalRotation(Quaternion rotation)
{
    m_LocalRotation = rotation;
    Invalidate();
}

void Transform::SetLocalScale(Vector3 scale)
{
    m_LocalScale = scale;
    Invalidate();
}

Vector3 Transform::GetPosition() const
{
    return m_Parent ? m_Parent->TransformPoint(m_LocalPosition) : m_LocalPosition;
}

Quaternion Transform::GetRotation() const
{
    return m_Parent ? m_Parent->GetRotation() * m_LocalRotation : m_LocalRotation;
}

Vector3 Transform::GetLossyScale() const
{
    if (!m_Parent)
        return m_LocalScale;
    const glm::mat3 scale = glm::mat3_cast(InverseRotation(GetRotation())) * glm::mat3(GetLocalToWorld());
    return {scale[0][0], scale[1][1], scale[2][2]};
}

void Transform::SetPosition(Vector3 position)
{
    SetLocalPosition(m_Parent ? m_Parent->InverseTransformPoint(position) : position);
}

void Transform::SetRotation(Quaternion rotation)
{
    SetLocalRotation(m_Parent ? InverseRotation(m_Parent->GetRotation()) * rotation : rotation);
}

const Matrix4& Transform::GetLocalToWorld() const
{
    if (std::exchange(m_IsMatrixStale, false)) {
        const glm::mat3 axes = glm::mat3_cast(glm::normalize(m_LocalRotation));
        const Matrix4 local(Vector4(axes[0] * m_LocalScale.x, 0), Vector4(axes[1] * m_LocalScale.y, 0),
                            Vector4(axes[2] * m_LocalScale.z, 0), Vector4(m_LocalPosition, 1));
        m_LocalToWorld = m_Parent ? m_Parent->GetLocalToWorld() * local : local;
    }
    return m_LocalToWorld;
}

Vector3 Transform::InverseTransformPoint(Vector3 world) const
{
    const Vector3 inParent = m_Parent ? m_Parent->InverseTransformPoint(world) : world;
    return DivideOrZero(InverseRotation(m_LocalRotation) * (inParent - m_LocalPosition), m_LocalScale);
}

void Transform::SetParent(Transform* parent, bool keepWorldPlacement)
{
    if (parent == m_Parent || GetSceneObject().IsBeingDestroyed())
        return;
    if (parent && parent->IsChildOf(*this))
        throw std::invalid_argument("A scene object cannot be put below itself.");
    if (parent && parent->GetSceneObject().IsBeingDestroyed())
        throw std::invalid_argument("The parent is being destroyed.");

    const Vector3 position = GetPosition();
    const Quaternion rotation = GetRotation();
    const Vector3 scale = GetLossyScale();
    GetSceneObject().Link(parent ? parent->GetSceneObject().GetScene() : GetSceneObject().GetScene(), parent);
    if (keepWorldPlacement) {
        SetPosition(position);
        SetRotation(rotation);
        SetLocalScale(Vector3(1));
        SetLocalScale(DivideOrZero(scale, GetLossyScale()));
    }
    GetSceneObject().RefreshActivity();
}

bool Transform::IsChildOf(const Transform& other) const
{
    return this == &other || (m_Parent && m_Parent->IsChildOf(other));
}

Transform* Transform::Find(std::string_view path)
{
    const std::size_t slash = path.find('/');
    const std::string_view step = path.substr(0, slash);
    const auto goOn = [&](Transform* next) {
        return next && slash != std::string_view::npos ? next->Find(path.substr(slash + 1)) : next;
    };
    if (step == "." || step == "..")
        return goOn(step == "." ? this : m_Parent);
    const auto child = std::ranges::find(m_Children, step, &Transform::GetName);
    return child == m_Children.end() ? nullptr : goOn(*child);
}

void Transform::Describe(Fields& fields)
{
    fields("Position", m_LocalPosition);
    fields("Rotation", m_LocalRotation);
    fields("Scale", m_LocalScale);
    Invalidate();
}

bool Transform::CanBeDestroyed() const
{
    return GetSceneObject().m_IsLosingTransform;
}

std::vector<Transform*>& Transform::GetSiblings()
{
    return m_Parent ? m_Parent->m_Children : GetSceneObject().GetScene().m_Roots;
}

void Transform::Unlink()
{
    // From the back, since the young die first.
    std::vector<Transform*>& siblings = GetSiblings();
    const auto found = std::find(siblings.rbegin(), siblings.rend(), this);
    if (found != siblings.rend())
        siblings.erase(std::next(found).base());
    m_Parent = nullptr;
}

void Transform::Invalidate()
{
    // A stale transform never has a fresh child.
    if (std::exchange(m_IsMatrixStale, true))
        return;
    Moved.Raise();
    for (Transform* child : m_Children)
        child->Invalidate();
}

} // namespace Trunel::Engine
