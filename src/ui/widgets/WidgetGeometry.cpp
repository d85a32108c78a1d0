/*
 * Reads and writes the position, size and rectangle of UI elements as plain tuples, and converts
 * points between local, parent, root, global and world coordinates. The element's own conversion
 * methods do the arithmetic. Rectangles are found by converting two opposite corners, and setters
 * given root or global coordinates first bring them into the parent's space, in which an element's
 * position is expressed. Nothing is cached, so each result reflects the layout at the time of the
 * call.
 */
#include "ui/widgets/WidgetGeometry.h"

#include "kernel/core/GameEntry.h"
#include "kernel/core/QoException.h"
#include "platform/engine/render/Camera.h"
#include "platform/uikit/elements/Container.h"
#include "platform/uikit/stage/Stage.h"
#include "scene/SceneComponent.h"

namespace Trunel {
namespace {

using UiKit::Element;
using UiKit::Stage;

WidgetGeometry::Pair ToPair(Vector2 v)
{
    return {v.x, v.y};
}

WidgetGeometry::Box ToBox(Vector2 corner, Vector2 size)
{
    return {corner.x, corner.y, size.x, size.y};
}

// The callers choose root or global space through the member pointer. With a local rectangle of
// 100 by 50 at the origin, shown at twice its size from (10, 20), the corners become (10, 20) and
// (210, 120), and the box is 10, 20, 200, 100. The size is a plain difference, so it turns
// negative when the second corner lands above or to the left of the first.
WidgetGeometry::Box ConvertCorners(const Element& element, Vector2 (Element::*convert)(Vector2) const)
{
    const Rect area = element.GetLocalRect();
    const Vector2 topLeft = (element.*convert)({area.x, area.y});
    return ToBox(topLeft, (element.*convert)({area.x + area.width, area.y + area.height}) - topLeft);
}

Vector2 GlobalToParent(const Element& element, Vector2 global)
{
    // Without a parent there is no space to convert into, and the point is returned as it came.
    return element.GetParent() ? element.GetParent()->GlobalToLocal(global) : global;
}

Vector2 RootToParent(const Element& element, Vector2 root)
{
    return element.GetParent() ? element.GetParent()->RootToLocal(root) : root;
}

} // namespace

WidgetGeometry::Pair WidgetGeometry::GetWidgetSize(const Element& element)
{
    return ToPair(element.GetSize());
}

WidgetGeometry::Pair WidgetGeometry::GetWidgetPosition(const Element& element)
{
    return ToPair(element.GetPosition());
}

WidgetGeometry::Pair WidgetGeometry::GetWidgetScale(const Element& element)
{
    return ToPair(element.GetScale());
}

void WidgetGeometry::SetWidgetPivot(Element& element, float x, float y)
{
    // Passes the present anchor setting along, so that only the pivot changes.
    element.SetPivot({x, y}, element.IsPivotAsAnchor());
}

std::tuple<float, float, bool> WidgetGeometry::GetWidgetPivot(const Element& element)
{
    return {element.GetPivot().x, element.GetPivot().y, element.IsPivotAsAnchor()};
}

WidgetGeometry::Pair WidgetGeometry::GetWidgetAnchor(const Element& element)
{
    // An element that is not anchored at its pivot has its anchor at the top left corner, which is
    // (0, 0).
    return ToPair(element.IsPivotAsAnchor() ? element.GetPivot() : Vector2());
}

void WidgetGeometry::SetWidgetRect(Element& element, float x, float y, float width, float height)
{
    // The size goes first. When the pivot is the anchor, the distance from the position to the top
    // left corner depends on the size, so a later resize would move the corner.
    element.SetSize({width, height});
    element.SetTopLeft({x, y});
}

WidgetGeometry::Box WidgetGeometry::GetWidgetRect(const Element& element)
{
    return ToBox(element.GetTopLeft(), element.GetSize());
}

WidgetGeometry::Box WidgetGeometry::GetWidgetGlobalRect(const Element& element)
{
    return ConvertCorners(element, &Element::LocalToGlobal);
}

WidgetGeometry::Pair WidgetGeometry::GetWidgetRootSize(const Element& element)
{
    const auto [x, y, width, height] = GetWidgetRootRect(element);
    return {width, height};
}

void WidgetGeometry::SetWidgetRootSize(Element& element, float rootWidth, float rootHeight)
{
    // An empty side has no ratio of its own, so a stretch of some length stands in for it.
    constexpr float StandIn = 1024;
    const Vector2 size = element.GetSize();
    const Vector2 measured(size.x != 0 ? size.x : StandIn, size.y != 0 ? size.y : StandIn);
    // Measures how many root units one local unit covers on each axis. A width of 200 that spans
    // 100 in the root gives 0.5, so a wanted root width of 300 sets a local width of 600.
    const Vector2 ratio = (element.LocalToRoot(measured) - element.LocalToRoot({})) / measured;
    // An axis scaled to nothing has a ratio of 0. It keeps its size, which avoids a division by
    // zero.
    element.SetSize({ratio.x != 0 ? rootWidth / ratio.x : size.x, ratio.y != 0 ? rootHeight / ratio.y : size.y});
}

WidgetGeometry::Box WidgetGeometry::GetWidgetRootRect(const Element& element)
{
    return ConvertCorners(element, &Element::LocalToRoot);
}

void WidgetGeometry::SetWidgetRootRect(Element& element, float rootX, float rootY, float rootWidth, float rootHeight)
{
    // Sized before it is placed, for the same reason as in SetWidgetRect.
    SetWidgetRootSize(element, rootWidth, rootHeight);
    element.SetTopLeft(RootToParent(element, {rootX, rootY}));
}

void WidgetGeometry::SetWidgetGlobalPosition(Element& element, float globalX, float globalY)
{
    element.SetPosition(GlobalToParent(element, {globalX, globalY}));
}

void WidgetGeometry::SetWidgetRootPosition(Element& element, float rootX, float rootY)
{
    element.SetPosition(RootToParent(element, {rootX, rootY}));
}

WidgetGeometry::Pair WidgetGeometry::GetWidgetRootPosition(const Element& element)
{
    // Converts the local origin, which is the pivot rather than the top left corner when the
    // element is anchored there.
    return ToPair(element.LocalToRoot({}));
}

WidgetGeometry::Pair WidgetGeometry::GetUiKitRootSize()
{
    return ToPair(Stage::Get().GetRoot().GetSize());
}

WidgetGeometry::Pair WidgetGeometry::LocalToGlobalPosition(const Element& element, float x, float y)
{
    return ToPair(element.LocalToGlobal({x, y}));
}

WidgetGeometry::Pair WidgetGeometry::GlobalToLocalPosition(const Element& element, float x, float y)
{
    return ToPair(element.GlobalToLocal({x, y}));
}

WidgetGeometry::Pair WidgetGeometry::LocalToRootPosition(const Element& element, float x, float y)
{
    return ToPair(element.LocalToRoot({x, y}));
}

WidgetGeometry::Pair WidgetGeometry::RootToLocalPosition(const Element& element, float x, float y)
{
    return ToPair(element.RootToLocal({x, y}));
}

WidgetGeometry::Pair WidgetGeometry::LocalToWidgetPosition(const Element& element, const Element& attachObject, float x,
                                                           float y)
{
    // Global space is the common ground between the two elements, which need not be related.
    return ToPair(attachObject.GlobalToLocal(element.LocalToGlobal({x, y})));
}

WidgetGeometry::Pair WidgetGeometry::GlobalToParentPosition(const Element& element, float x, float y)
{
    // The element's own transform plays no part. The result is the position it would need in order
    // to sit at that global point.
    return ToPair(GlobalToParent(element, {x, y}));
}

WidgetGeometry::Pair WidgetGeometry::RootToParentPosition(const Element& element, float x, float y)
{
    return ToPair(RootToParent(element, {x, y}));
}

WidgetGeometry::Pair WidgetGeometry::WorldToLocalPosition(const Element& element, float x, float y, float z,
                                                          const Engine::Camera& camera)
{
    return ToPair(element.WorldToLocal({x, y, z}, camera));
}

WidgetGeometry::Pair WidgetGeometry::SceneObjectWorldPosToScreenPos(float x, float y)
{
    const Engine::Camera* camera = GameEntry::RequireComponent<SceneComponent>().GetMainCamera();
    if (!camera)
        throw QoException("The scene has no main camera.");
    // The point is taken at z = 0, and the result is in the root's local coordinates, not in
    // screen pixels.
    return WorldToLocalPosition(Stage::Get().GetRoot(), x, y, 0, *camera);
}

WidgetGeometry::Pair WidgetGeometry::RootToSceneObjectLocalPosition(const Element& /*element*/,
                                                                    const Engine::SceneObject& attachObject,
                                                                    float rootX, float rootY)
{
    Stage& stage = Stage::Get();
    // The point goes from root to global space, then to the screen, whose y axis runs the other
    // way, and from there through the stage camera into the world at depth 0.
    const Vector2 screenPoint = Stage::FlipY(stage.GetRoot().LocalToGlobal({rootX, rootY}));
    const Vector3 world = stage.GetCamera().ScreenToWorldPoint({screenPoint, 0});
    // Only x and y in the target's local space are returned; the depth is dropped.
    return ToPair(attachObject.GetTransform().InverseTransformPoint(world));
}

} // namespace Trunel
