/*
 * Keeps each placement relative to the parent and derives the world placement on demand. A setter
 * marks the matrix stale here and in everything below, and GetLocalToWorld rebuilds it on the next
 * read, parents first. Changes of parent go through SetParent, which checks the new parent, lets
 * SceneObject::Link rewire the lists, restores the world placement if asked, and refreshes the
 * activity last.
 */
#include "platform/engine/scene/Transform.h"

#include "platform/engine/scene/Fields.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/SceneObject.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

namespace Trunel::Engine {
namespace {

// Works axis by axis: (6, 4, 1) by (2, 0, 4) gives (3, 0, 0.25).
Vector3 DivideOrZero(Vector3 a, Vector3 b)
{
    return {b.x == 0 ? 0 : a.x / b.x, b.y == 0 ? 0 : a.y / b.y, b.z == 0 ? 0 : a.z / b.z};
}

Quaternion InverseRotation(Quaternion rotation)
{
    // The conjugate is the inverse of a unit quaternion only, hence the normalizing.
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
    // Taking the world rotation out of the matrix leaves the scale on the diagonal. Any shear ends
    // up off the diagonal and is dropped.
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
    // Clearing the flag also arms Moved for the next change. The parent's matrix is fetched on the
    // way, so a fresh transform has fresh ancestors, which Invalidate relies on.
    if (std::exchange(m_IsMatrixStale, false)) {
        const glm::mat3 axes = glm::mat3_cast(glm::normalize(m_LocalRotation));
        // The columns are the rotated axes times their scale, so a point is scaled, then turned,
        // then moved. Without rotation, scale 2 and position x = 1 take x = 3 to 7.
        const Matrix4 local(Vector4(axes[0] * m_LocalScale.x, 0), Vector4(axes[1] * m_LocalScale.y, 0),
                            Vector4(axes[2] * m_LocalScale.z, 0), Vector4(m_LocalPosition, 1));
        m_LocalToWorld = m_Parent ? m_Parent->GetLocalToWorld() * local : local;
    }
    return m_LocalToWorld;
}

Vector3 Transform::InverseTransformPoint(Vector3 world) const
{
    // Undoes GetLocalToWorld step by step from the root down, without inverting a matrix, which a
    // scale of 0 would make impossible. With scale 2 and position x = 1, x = 7 becomes 6 and then
    // 3.
    const Vector3 inParent = m_Parent ? m_Parent->InverseTransformPoint(world) : world;
    return DivideOrZero(InverseRotation(m_LocalRotation) * (inParent - m_LocalPosition), m_LocalScale);
}

void Transform::SetParent(Transform* parent, bool keepWorldPlacement)
{
    if (parent == m_Parent || GetSceneObject().IsBeingDestroyed())
        return;
    CheckParent(parent);

    // Read before Link, since all three depend on the old parent.
    const Vector3 position = GetPosition();
    const Quaternion rotation = GetRotation();
    const Vector3 scale = GetLossyScale();
    GetSceneObject().Link(parent ? parent->GetSceneObject().GetScene() : GetSceneObject().GetScene(), parent);
    if (keepWorldPlacement) {
        SetPosition(position);
        SetRotation(rotation);
        // With a local scale of 1, GetLossyScale measures what the ancestors contribute, and the
        // division makes up the rest: a world scale of 6 under a parent scaled by 2 gives 3. The
        // rotation has to be set by then because it affects the measurement.
        SetLocalScale(Vector3(1));
        SetLocalScale(DivideOrZero(scale, GetLossyScale()));
    }
    GetSceneObject().RefreshActivity();
}

void Transform::CheckParent(const Transform* parent) const
{
    if (!parent)
        return;
    // IsChildOf counts the transform itself, so this also refuses an object as its own parent.
    if (parent->IsChildOf(*this))
        throw std::invalid_argument("A scene object cannot be put below itself.");
    if (parent->GetSceneObject().IsBeingDestroyed())
        throw std::invalid_argument("The parent is being destroyed.");
    CheckRoomBelow(parent, GetHeight());
}

void Transform::CheckRoomBelow(const Transform* parent, int height)
{
    // A parent at depth 254 takes a hierarchy 2 levels high, which reaches 256, but not one of 3.
    if ((parent ? parent->GetDepth() : 0) + height > MaxDepth)
        throw std::invalid_argument(fmt::format("Scene objects nest at most {} levels deep.", MaxDepth));
}

int Transform::GetDepth() const
{
    int depth = 1;
    for (const Transform* above = m_Parent; above; above = above->m_Parent)
        ++depth;
    return depth;
}

int Transform::GetHeight() const
{
    // By hand, so that measuring a hierarchy never needs the stack that it would take to walk it.
    int height = 0;
    std::vector<std::pair<const Transform*, int>> pending{{this, 1}};
    while (!pending.empty()) {
        const auto [transform, level] = pending.back();
        pending.pop_back();
        height = std::max(height, level);
        for (const Transform* child : transform->m_Children)
            pending.emplace_back(child, level + 1);
    }
    return height;
}

bool Transform::IsChildOf(const Transform& other) const
{
    for (const Transform* at = this; at; at = at->m_Parent) {
        if (at == &other)
            return true;
    }
    return false;
}

Transform* Transform::Find(std::string_view path)
{
    // Step by step, since a path may be any number of "." long.
    Transform* at = this;
    for (std::size_t begin = 0; at;) {
        const std::size_t slash = path.find('/', begin);
        const std::string_view step = path.substr(begin, slash - begin);
        if (step == "..") {
            at = at->m_Parent;
        } else if (step != ".") {
            // The first child of that name is taken for good. If the rest of the path fails below
            // it, a second child of the same name is not tried, unlike in SceneObject::Find.
            const auto child = std::ranges::find(at->m_Children, step, &Transform::GetName);
            at = child == at->m_Children.end() ? nullptr : *child;
        }
        if (slash == std::string_view::npos)
            break;
        begin = slash + 1;
    }
    return at;
}

void Transform::Describe(Fields& fields)
{
    fields("Position", m_LocalPosition);
    fields("Rotation", m_LocalRotation);
    fields("Scale", m_LocalScale);
    // The fields are handed over directly and may be written without the setters, so the matrix
    // has to be marked here.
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
    // The base of a reverse iterator lies one past its element, so it takes the next one's base to
    // hit the element itself. In A, B, C with B found, found.base() is C and
    // std::next(found).base() is B. A transform that is not in the list is left at that.
    if (found != siblings.rend())
        siblings.erase(std::next(found).base());
    m_Parent = nullptr;
}

// Setting position, rotation and scale in a row costs one walk and raises Moved once, as the later
// calls find the flag already set.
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
