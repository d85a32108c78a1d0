#pragma once

#include "platform/uikit/elements/Element.h"

#include <tuple>

namespace Trunel {

/// The sizes, places and coordinate conversions of UiKitUtil. UiKit::Element explains the spaces; parent coordinates
/// are the local ones of the element's parent.
class WidgetGeometry {
public:
    using Pair = std::tuple<float, float>;
    /// The top left corner, then the width and height.
    using Box = std::tuple<float, float, float, float>;

    static Pair GetWidgetSize(const UiKit::Element& element);
    static Pair GetWidgetPosition(const UiKit::Element& element);
    static Pair GetWidgetScale(const UiKit::Element& element);
    static void SetWidgetPivot(UiKit::Element& element, float x, float y);
    /// With whether it is the anchor.
    static std::tuple<float, float, bool> GetWidgetPivot(const UiKit::Element& element);
    /// (0, 0) unless the pivot is the anchor.
    static Pair GetWidgetAnchor(const UiKit::Element& element);

    static void SetWidgetRect(UiKit::Element& element, float x, float y, float width, float height);
    static Box GetWidgetRect(const UiKit::Element& element);
    static Box GetWidgetGlobalRect(const UiKit::Element& element);

    static Pair GetWidgetRootSize(const UiKit::Element& element);
    /// An axis that is scaled to nothing keeps its size.
    static void SetWidgetRootSize(UiKit::Element& element, float rootWidth, float rootHeight);
    static Box GetWidgetRootRect(const UiKit::Element& element);
    static void SetWidgetRootRect(UiKit::Element& element, float rootX, float rootY, float rootWidth, float rootHeight);
    static void SetWidgetGlobalPosition(UiKit::Element& element, float globalX, float globalY);
    static void SetWidgetRootPosition(UiKit::Element& element, float rootX, float rootY);
    static Pair GetWidgetRootPosition(const UiKit::Element& element);
    static Pair GetUiKitRootSize();

    static Pair LocalToGlobalPosition(const UiKit::Element& element, float x, float y);
    static Pair GlobalToLocalPosition(const UiKit::Element& element, float x, float y);
    static Pair LocalToRootPosition(const UiKit::Element& element, float x, float y);
    static Pair RootToLocalPosition(const UiKit::Element& element, float x, float y);
    static Pair LocalToWidgetPosition(const UiKit::Element& element, const UiKit::Element& attachObject, float x,
                                      float y);
    // Without a parent, these two leave the point as it is.
    static Pair GlobalToParentPosition(const UiKit::Element& element, float x, float y);
    static Pair RootToParentPosition(const UiKit::Element& element, float x, float y);

    static Pair WorldToLocalPosition(const UiKit::Element& element, float x, float y, float z,
                                     const Engine::Camera& camera);
    /// Where the scene's main camera shows (x, y, 0), in root coordinates. Throws QoException when there is none.
    static Pair SceneObjectWorldPosToScreenPos(float x, float y);
    /// Where the stage's camera sees a root point, in the local space of a scene object.
    static Pair RootToSceneObjectLocalPosition(const UiKit::Element& element, const Engine::SceneObject& attachObject,
                                               float rootX, float rootY);
};

} // namespace Trunel
