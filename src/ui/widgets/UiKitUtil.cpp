/*
 * Gives scripts small static operations on UI elements, with objects passed by instance ID where a
 * script has no reference to them. Most calls go straight to the UI library and keep no state. The
 * exception is the list of textures made from bytes, which keeps each one alive until it is
 * destroyed, so that its ID can be handed to a loader later. Sorting layers and cameras are
 * applied by recursion through the tree of containers, and the ID variants resolve the object
 * before they call the plain ones.
 */
#include "ui/widgets/UiKitUtil.h"

#include "platform/engine/core/Host.h"
#include "platform/engine/render/MeshRenderer.h"
#include "platform/uikit/elements/Group.h"
#include "platform/uikit/elements/Wrapper.h"
#include "platform/uikit/stage/Stage.h"
#include "platform/uikit/stage/UIPanel.h"
#include "ui/widgets/UiKitLoaderEraseComponent.h"

namespace Trunel {
namespace {

/// Scripts know these by their ids alone, so nobody else holds them.
struct ScriptTextures {
    // These are owning references. An entry is dropped only when a later texture is created and
    // finds it destroyed.
    std::vector<std::shared_ptr<Engine::Texture2D>> Textures;
};

} // namespace

UiKit::Element& UiKitUtil::AddItemFromPoolAndUpdateBounds(UiKit::List& list, const std::string& url)
{
    return AddItemFromPoolAtAndUpdateBounds(list, url, list.GetChildCount());
}

UiKit::Element& UiKitUtil::AddItemFromPoolAtAndUpdateBounds(UiKit::List& list, const std::string& url, int index)
{
    UiKit::Element& item = list.AddItemFromPoolAt(url, index);
    // The bounds are brought up to date here, before the caller gets the item.
    list.UpdateBounds();
    return item;
}

NullableString UiKitUtil::GetPackageItemName(const UiKit::Element& element)
{
    const std::string& url = element.GetSourceUrl();
    // Keeps what follows the first slash, so "Common/Star" gives "Star". Without a slash, find
    // returns npos, which wraps to 0 when 1 is added, and the whole string is kept.
    return url.empty() ? NullableString() : url.substr(url.find('/') + 1);
}

int UiKitUtil::GetControllerSelectedIndex(UiKit::Container& component, std::string_view name)
{
    const UiKit::Controller* controller = component.FindController(name);
    return controller ? controller->GetSelectedIndex() : -1;
}

void UiKitUtil::SetControllerSelectedIndex(UiKit::Container& component, std::string_view name, int selectedIndex)
{
    if (UiKit::Controller* controller = component.FindController(name))
        controller->SetSelectedIndex(selectedIndex);
}

int UiKitUtil::GetChildIndexByName(const UiKit::Container& component, std::string_view name)
{
    return component.GetChildIndex(component.GetChild(name));
}

void UiKitUtil::SetChildGroup(const UiKit::Container& component, UiKit::Element& child, std::string_view groupName)
{
    // A child of that name that is not a group fails the cast as well, and the element then stays
    // in the group it had.
    if (auto* group = dynamic_cast<UiKit::Group*>(component.GetChild(groupName)))
        child.SetGroup(group);
}

void UiKitUtil::SetTextFieldColor(UiKit::TextField& textField, float r, float g, float b, float a)
{
    textField.SetColor({r, g, b, a});
}

void UiKitUtil::SetTextFieldStrokeColor(UiKit::TextField& textField, float r, float g, float b, float a)
{
    textField.SetStrokeColor({r, g, b, a});
}

UiKit::TypingEffect& UiKitUtil::TextFieldDoText(UiKit::TextField& textField, float interval,
                                                std::function<void()> onTweenFinish)
{
    UiKit::TypingEffect& effect = UiKit::TypingEffect::Of(textField);
    effect.Start(std::move(onTweenFinish));
    effect.PrintAll(interval);
    return effect;
}

void UiKitUtil::TweenTo(UiKit::Element& element, UiKit::Tweener& tweener, UiKit::TweenProperty property,
                        const Engine::FloatCurve& curve)
{
    // The caller has already created the tweener with its values and duration; only the target,
    // the property and the easing are filled in here.
    tweener.SetTarget(element, property);
    tweener.SetEaseCurve(curve);
}

void UiKitUtil::TweenSizeTo(UiKit::Element& element, float x, float y, float time)
{
    UiKit::Tweener::Resize(element, {x, y}, time);
}

void UiKitUtil::SetCustomInput(const UiKit::EventContext& context, int mode)
{
    // The event's position and the injected touch count y from opposite edges, hence the flip.
    UiKit::Stage::Get().InjectTouch(UiKit::Stage::FlipY(context.GetPosition()), mode != 0);
}

void UiKitUtil::SetCustomClicked(const UiKit::EventContext& context)
{
    // A click is a press followed by a release at the same position, so the order matters.
    SetCustomInput(context, 1);
    SetCustomInput(context, 0);
}

Engine::Component* UiKitUtil::WidgetAddComponent(const UiKit::Element& element, const Engine::Type& type)
{
    return element.GetSceneObject().AddComponent(type);
}

UiKit::Wrapper& UiKitUtil::SetGraphSceneObjectByInstanceId(UiKit::Graph& graph, Engine::InstanceId id)
{
    return graph.Wrap(Engine::SceneObject::FromInstanceID(id));
}

void UiKitUtil::SetGraphSceneObjectWithWrapper(UiKit::Wrapper& wrapper, Engine::SceneObject* sceneObject)
{
    // Read before SetTarget replaces it, as it could not be found through the wrapper afterwards.
    Engine::SceneObject* former = wrapper.GetTarget();
    // The new one is taken first, since it may be a part of the former.
    wrapper.SetTarget(sceneObject);
    // Setting the same object again must not destroy what the wrapper still shows.
    if (former != sceneObject)
        Engine::Destroy(former);
}

void UiKitUtil::SetGraphSceneObjectWithWrapperByInstanceId(UiKit::Wrapper& wrapper, Engine::InstanceId id)
{
    SetGraphSceneObjectWithWrapper(wrapper, Engine::SceneObject::FromInstanceID(id));
}

UiKit::Graph& UiKitUtil::CreateCaptureBorderWidget()
{
    constexpr Color Clear{0, 0, 0, 0};
    auto& graph = UiKit::Element::Create<UiKit::Graph>("Capture");
    // The size is taken once, so a root that is resized later does not resize the graph.
    graph.SetSize(UiKit::Stage::Get().GetRoot().GetSize());
    graph.Draw(UiKit::GraphShape::Rectangle, 0, Clear, Clear);
    return graph;
}

void UiKitUtil::SetSceneObjectSortLayer(const UiKit::Element& element, std::string_view sortingName)
{
    if (auto* renderer = element.GetSceneObject().GetComponentInChildren<Engine::MeshRenderer>())
        renderer->SetSortingLayerName(sortingName);
}

void UiKitUtil::SetAllSceneObjectSortLayer(const UiKit::Element& element, std::string_view sortingName)
{
    // Each descendant is visited in its own right, since the call below changes only the first
    // renderer it finds under an element.
    if (const auto* component = dynamic_cast<const UiKit::Container*>(&element)) {
        for (const UiKit::Element* child : component->GetChildren())
            SetAllSceneObjectSortLayer(*child, sortingName);
    }
    SetSceneObjectSortLayer(element, sortingName);
}

Engine::InstanceId UiKitUtil::CreateTextureReturnInstanceID(int width, int height, ByteSpan data)
{
    // The size of this texture is a placeholder for LoadImage to fill. The width and height passed
    // in count only when the bytes cannot be decoded.
    auto texture = std::make_shared<Engine::Texture2D>(1, 1);
    if (!texture->LoadImage(data))
        texture = std::make_shared<Engine::Texture2D>(width, height);

    std::vector<std::shared_ptr<Engine::Texture2D>>& textures = Engine::Host::Service<ScriptTextures>().Textures;
    // Pruning at each creation keeps the list from growing with textures that have been destroyed
    // since.
    std::erase_if(textures, [](const auto& kept) { return kept->IsDestroyed(); });
    return textures.emplace_back(std::move(texture))->GetInstanceID();
}

void UiKitUtil::SetUiKitLoaderTextureByInstanceID(UiKit::Loader& loader, Engine::InstanceId id)
{
    // An unknown ID, or one of an object that is not a texture, leaves the loader's present
    // texture in place.
    if (auto* texture = dynamic_cast<Engine::Texture2D*>(Engine::Object::Find(id)))
        loader.SetTexture(std::make_shared<UiKitTexture>(Engine::Share(*texture)));
}

void UiKitUtil::SetUiKitLoaderEraseComponent(const UiKit::Loader& loader, int radius, float finishPercent,
                                             std::function<void()> onFinish)
{
    // A second call for the same loader reuses its component, so the touch handlers are not
    // registered twice.
    auto& eraser = loader.GetSceneObject().GetOrAddComponent<UiKitLoaderEraseComponent>();
    eraser.SetEarseRadius(radius);
    eraser.SetCalFinishPercent(finishPercent);
    eraser.SetEraseFinishEvent(std::move(onFinish));
    // Makes a fresh copy to erase and resets the count, so the same loader can serve again. It
    // returns without effect while the loader has no image.
    eraser.ReInit();
}

void UiKitUtil::SetUIPanelCamera(const Engine::SceneObject& sceneObject, Engine::Camera* camera)
{
    if (auto* panel = sceneObject.GetComponent<UiKit::UIPanel>())
        SetContainerCamera(panel->GetContainer(), camera);
}

void UiKitUtil::SetUIPanelCameraByInstance(Engine::InstanceId id, Engine::Camera* camera)
{
    if (const Engine::SceneObject* sceneObject = Engine::SceneObject::FromInstanceID(id))
        SetUIPanelCamera(*sceneObject, camera);
}

void UiKitUtil::SetContainerCamera(UiKit::Container& container, Engine::Camera* camera)
{
    // Children that are not containers are passed over; nested containers are handled before the
    // one that holds them.
    for (UiKit::Element* child : container.GetChildren()) {
        if (auto* inner = dynamic_cast<UiKit::Container*>(child))
            SetContainerCamera(*inner, camera);
    }
    container.SetRenderMode(UiKit::RenderMode::WorldSpace);
    container.SetRenderCamera(camera);
}

} // namespace Trunel
