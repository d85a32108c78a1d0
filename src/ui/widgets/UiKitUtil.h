#pragma once

#include "platform/engine/animation/FloatCurve.h"
#include "platform/uikit/animation/Tweener.h"
#include "platform/uikit/animation/TypingEffect.h"
#include "platform/uikit/elements/Graph.h"
#include "platform/uikit/elements/Image.h"
#include "platform/uikit/elements/List.h"
#include "ui/widgets/WidgetGeometry.h"

namespace Trunel {

/// Compact operations on the UI for scripts, most of which they call as methods of the first argument. What looks
/// something up does nothing, or gives -1 or null, when that is missing.
class UiKitUtil : public WidgetGeometry {
public:
    // An empty URL stands for the list's default item.
    static UiKit::Element& AddItemFromPoolAndUpdateBounds(UiKit::List& list, const std::string& url);
    static UiKit::Element& AddItemFromPoolAtAndUpdateBounds(UiKit::List& list, const std::string& url, int index);

    static NullableString GetPackageItemName(const UiKit::Element& element);
    static int GetControllerSelectedIndex(UiKit::Container& component, std::string_view name);
    static void SetControllerSelectedIndex(UiKit::Container& component, std::string_view name, int selectedIndex);
    static int GetChildIndexByName(const UiKit::Container& component, std::string_view name);
    static void SetChildGroup(const UiKit::Container& component, UiKit::Element& child, std::string_view groupName);

    static void SetTextFieldColor(UiKit::TextField& textField, float r, float g, float b, float a);
    static void SetTextFieldStrokeColor(UiKit::TextField& textField, float r, float g, float b, float a);
    static UiKit::TypingEffect& TextFieldDoText(UiKit::TextField& textField, float interval,
                                                std::function<void()> onTweenFinish);
    static void TweenTo(UiKit::Element& element, UiKit::Tweener& tweener, UiKit::TweenProperty property,
                        const Engine::FloatCurve& curve);
    static void TweenSizeTo(UiKit::Element& element, float x, float y, float time);

    /// Feeds the touch back into the stage: a mode of 0 releases, and any other presses.
    static void SetCustomInput(const UiKit::EventContext& context, int mode);
    static void SetCustomClicked(const UiKit::EventContext& context);
    static Engine::Component* WidgetAddComponent(const UiKit::Element& element, const Engine::Type& type);

    static UiKit::Wrapper& SetGraphSceneObjectByInstanceId(UiKit::Graph& graph, Engine::InstanceId id);
    /// Destroys the wrapper's target, unless that is the new one.
    static void SetGraphSceneObjectWithWrapper(UiKit::Wrapper& wrapper, Engine::SceneObject* sceneObject);
    static void SetGraphSceneObjectWithWrapperByInstanceId(UiKit::Wrapper& wrapper, Engine::InstanceId id);
    /// An invisible graph of the root's size, which takes every touch once it is added.
    static UiKit::Graph& CreateCaptureBorderWidget();

    /// Of the first mesh renderer on or below the element's scene object.
    static void SetSceneObjectSortLayer(const UiKit::Element& element, std::string_view sortingName);
    static void SetAllSceneObjectSortLayer(const UiKit::Element& element, std::string_view sortingName);

    /// The texture lives until it is destroyed. It is blank, and of the given size, when the bytes are no image.
    static Engine::InstanceId CreateTextureReturnInstanceID(int width, int height, ByteSpan data);
    static void SetUiKitLoaderTextureByInstanceID(UiKit::Loader& loader, Engine::InstanceId id);
    static void SetUiKitLoaderEraseComponent(const UiKit::Loader& loader, int radius, float finishPercent,
                                             std::function<void()> onFinish);

    static void SetUIPanelCamera(const Engine::SceneObject& sceneObject, Engine::Camera* camera);
    static void SetUIPanelCameraByInstance(Engine::InstanceId id, Engine::Camera* camera);
    /// Puts the container, and all containers below it, into world space.
    static void SetContainerCamera(UiKit::Container& container, Engine::Camera* camera);
};

} // namespace Trunel
