#include "platform/uikit/elements/Element.h"

#include "platform/engine/render/Camera.h"
#include "platform/uikit/elements/Container.h"
#include "platform/uikit/elements/Group.h"
#include "platform/uikit/package/Package.h"
#include "platform/uikit/stage/Stage.h"

namespace Trunel::UiKit {
namespace {

Vector2 TurnClockwise(Vector2 v, float degrees)
{
    const float sin = std::sin(degrees * Math::DegreesToRadians);
    const float cos = std::cos(degrees * Math::DegreesToRadians);
    return {v.x * cos - v.y * sin, v.x * sin + v.y * cos};
}

} // namespace

void Element::Destroy()
{
    Engine::DestroyImmediate(this);
}

Container* Element::GetParent() const
{
    return m_Parent.Get();
}

void Element::RemoveFromParent()
{
    if (Container* parent = GetParent())
        parent->RemoveChild(*this);
}

bool Element::IsWithin(const Element& other) const
{
    return this == &other || (m_Parent && m_Parent->IsWithin(other));
}

void Element::SetPosition(Vector2 position)
{
    m_Position = position;
    PlaceTransform();
}

void Element::SetSize(Vector2 size)
{
    m_Size = glm::max(size, Vector2(0));
    PlaceTransform();
}

void Element::SetScale(Vector2 scale)
{
    m_Scale = scale;
    PlaceTransform();
}

void Element::SetRotation(float degrees)
{
    m_Rotation = degrees;
    PlaceTransform();
}

void Element::SetPivot(Vector2 pivot, bool asAnchor)
{
    m_Pivot = pivot;
    m_IsPivotAsAnchor = asAnchor;
    PlaceTransform();
}

Rect Element::GetLocalRect() const
{
    const Vector2 corner = Vector2(0) - GetAnchorOffset();
    return {corner.x, corner.y, m_Size.x, m_Size.y};
}

Vector2 Element::LocalToGlobal(Vector2 local) const
{
    if (const Engine::Camera* camera = FindWorldCamera())
        return Stage::FlipY(camera->WorldToScreenPoint(GetTransform().TransformPoint({local.x, -local.y, 0})));
    const Vector2 point = LocalToParent(local);
    return m_Parent ? m_Parent->LocalToGlobal(point) : point;
}

Vector2 Element::GlobalToLocal(Vector2 global) const
{
    const Engine::Camera* camera = FindWorldCamera();
    if (!camera)
        return ParentToLocal(m_Parent ? m_Parent->GlobalToLocal(global) : global);

    const Engine::Transform& plane = GetTransform();
    const Ray ray = camera->ScreenPointToRay(Stage::FlipY(global));
    const Vector3 normal = plane.GetForward();
    const float distance = glm::dot(plane.GetPosition() - ray.origin, normal) / glm::dot(ray.direction, normal);
    const Vector3 local = plane.InverseTransformPoint(ray.origin + ray.direction * distance);
    return {local.x, -local.y};
}

Vector2 Element::LocalToRoot(Vector2 local) const
{
    const Container& root = Stage::Get().GetRoot();
    return root.GlobalToLocal(LocalToGlobal(local));
}

Vector2 Element::RootToLocal(Vector2 root) const
{
    return GlobalToLocal(Stage::Get().GetRoot().LocalToGlobal(root));
}

Vector2 Element::WorldToLocal(Vector3 world, const Engine::Camera& camera) const
{
    return GlobalToLocal(Stage::FlipY(camera.WorldToScreenPoint(world)));
}

bool Element::IsShown() const
{
    for (const Element* member = this; member; member = member->GetGroup()) {
        if (!member->m_IsVisible || !member->m_IsOnPage)
            return false;
    }
    return true;
}

Group* Element::GetGroup() const
{
    return m_Group.Get();
}

void Element::SetGroup(Group* group)
{
    if (group && (group == this || group->IsInGroup(*this)))
        throw std::invalid_argument("A group cannot be a member of itself.");
    m_Group = group;
}

bool Element::IsInGroup(const Element& group) const
{
    const Element* outer = GetGroup();
    while (outer && outer != &group)
        outer = outer->GetGroup();
    return outer != nullptr;
}

void Element::SetClickSound(std::string url)
{
    m_ClickSound = std::move(url);
    // Loaded now, to be there for the first click.
    if (PackageItem* sound = Stage::Get().IsSoundEnabled() ? Package::FindItemByUrl(m_ClickSound) : nullptr)
        sound->Owner->RequestItemAsset(*sound);
}

Element* Element::HitTest(Vector2 global)
{
    return m_IsTouchable && IsShown() ? HitContent(global) : nullptr;
}

void Element::Refresh(RefreshContext& context, float parentAlpha)
{
    Engine::SceneObject& object = GetSceneObject();
    const bool isShown = IsShown();
    if (object.IsActiveSelf() != isShown)
        object.SetActive(isShown);
    // The behaviours that were just woken may have done anything.
    if (isShown && !IsBeingDestroyed())
        RefreshContent(context, parentAlpha * GetAlphaInGroup());
}

Element* Element::HitContent(Vector2 global)
{
    return GetLocalRect().Contains(GlobalToLocal(global)) ? this : nullptr;
}

void Element::Dispose()
{
    if (Container* parent = GetParent())
        parent->Unlink(*this);
    Component::Dispose();
    Engine::DestroyImmediate(&GetSceneObject());
}

Engine::SceneObject& Element::CreateObject(std::string name)
{
    return Engine::SceneObject::Create(std::move(name), &Stage::Get().GetWings());
}

Vector2 Element::LocalToParent(Vector2 local) const
{
    const Vector2 pivot = m_Pivot * m_Size - GetAnchorOffset();
    return m_Position + pivot + TurnClockwise((local - pivot) * m_Scale, m_Rotation);
}

Vector2 Element::ParentToLocal(Vector2 point) const
{
    const Vector2 pivot = m_Pivot * m_Size - GetAnchorOffset();
    return pivot + TurnClockwise(point - m_Position - pivot, -m_Rotation) / m_Scale;
}

void Element::PlaceTransform()
{
    if (IsDestroyed())
        return;
    const Vector2 origin = LocalToParent({});
    Engine::Transform& transform = GetTransform();
    transform.SetLocalPosition({origin.x, -origin.y, 0});
    transform.SetLocalEulerAngles({0, 0, -m_Rotation});
    transform.SetLocalScale({m_Scale, 1});
}

float Element::GetAlphaInGroup() const
{
    float alpha = 1;
    for (const Element* member = this; member; member = member->GetGroup())
        alpha *= member->m_Alpha;
    return alpha;
}

} // namespace Trunel::UiKit
