#include "platform/engine/render/Camera.h"
#include "platform/lua/Binder.h"
#include "platform/uikit/animation/Tweener.h"
#include "platform/uikit/animation/TypingEffect.h"
#include "platform/uikit/elements/ElementFactory.h"
#include "platform/uikit/elements/Graph.h"
#include "platform/uikit/elements/Group.h"
#include "platform/uikit/elements/Image.h"
#include "platform/uikit/elements/List.h"
#include "platform/uikit/elements/Wrapper.h"
#include "platform/uikit/package/Package.h"
#include "platform/uikit/stage/Stage.h"
#include "platform/uikit/stage/UIPanel.h"
#include "platform/uikit/touch/SwipeGesture.h"

namespace Trunel::Bindings {
namespace {

using namespace UiKit;

void BindStage(Lua::Module& module)
{
    module.Static("Stage")
        .StaticProperty("Root", [] { return &Stage::Get().GetRoot(); })
        .StaticProperty("Camera", [] { return &Stage::Get().GetCamera(); })
        .StaticProperty("ContentScaleFactor", [] { return Stage::Get().GetContentScaleFactor(); })
        .StaticProperty("PointerOnUI", [] { return Stage::Get().IsPointerOnUI(); })
        .Function("HitTest", [](float x, float y) { return Stage::Get().HitTest({x, y}); })
        .Function("InjectTouch", [](float x, float y, bool isPressed) { Stage::Get().InjectTouch({x, y}, isPressed); });

    module.Class<Package, Engine::Asset>("Package").Function("Find", &Package::Find);
    module.Class<UiKitTexture, Engine::Asset>("UiKitTexture")
        .Property("NativeTexture", &UiKitTexture::GetNativeTexture)
        .Property("Root", &UiKitTexture::GetRoot)
        .Property("Width", &UiKitTexture::GetWidth)
        .Property("Height", &UiKitTexture::GetHeight)
        .Property("UVRect", &UiKitTexture::GetUVRect)
        .Property("Rotated", &UiKitTexture::IsRotated);

    module.Class<UIPanel, Engine::Behaviour>("UIPanel")
        .Property("Url", &UIPanel::GetUrl, &UIPanel::SetUrl)
        .Property("Content", &UIPanel::GetContent)
        .Property("Container", &UIPanel::GetContainer)
        .Property("SortingOrder", &UIPanel::GetSortingOrder, &UIPanel::SetSortingOrder);
}

void BindContainers(Lua::Module& module)
{
    module.Class<Element, Engine::Component>("Element")
        .Function("Create", &CreateElement)
        .Method("Destroy", &Element::Destroy)
        .Method("RemoveFromParent", &Element::RemoveFromParent)
        .Property("Parent", &Element::GetParent)
        .Property("Position", &Element::GetPosition, &Element::SetPosition)
        .Property("Size", &Element::GetSize, &Element::SetSize)
        .Property("Scale", &Element::GetScale, &Element::SetScale)
        .Property("Rotation", &Element::GetRotation, &Element::SetRotation)
        .Method("SetPivot", &Element::SetPivot, {false})
        .Property("Alpha", &Element::GetAlpha, &Element::SetAlpha)
        .Property("Visible", &Element::IsVisible, &Element::SetVisible)
        .Property("Touchable", &Element::IsTouchable, &Element::SetTouchable)
        .Property("Group", &Element::GetGroup, &Element::SetGroup)
        .Event("OnTouchBegin", &Element::OnTouchBegin)
        .Event("OnTouchMove", &Element::OnTouchMove)
        .Event("OnTouchEnd", &Element::OnTouchEnd)
        .Event("OnClick", &Element::OnClick);

    module.Class<Group, Element>("Group");
    module.Class<Container, Element>("Container")
        .Constructor([] { return &Element::Create<Container>(); })
        .Property("Children", &Container::GetChildren)
        .Property("ChildCount", &Container::GetChildCount)
        .Method("GetChild", &Container::GetChild)
        .Method("GetChildAt", &Container::GetChildAt)
        .Method("AddChild", &Container::AddChild)
        .Method("AddChildAt", &Container::AddChildAt)
        .Method("RemoveChild", &Container::RemoveChild)
        .Property("Opaque", &Container::IsOpaque, &Container::SetOpaque)
        .Method("PlayTransition", &Container::PlayTransition)
        .Method("StopTransition", &Container::StopTransition)
        .Property("RenderCamera", &Container::GetRenderCamera);

    module.Class<List, Container>("List")
        .Property("DefaultItem", &List::GetDefaultItem, &List::SetDefaultItem)
        .Property("ContentSize", &List::GetContentSize)
        .Method("AddItemFromPool", &List::AddItemFromPool, {""})
        .Method("RemoveChildToPoolAt", &List::RemoveChildToPoolAt)
        .Method("RemoveChildrenToPool", &List::RemoveChildrenToPool);
}

void BindDrawables(Lua::Module& module)
{
    module.Class<Drawable, Element>("Drawable").Property("Color", &Drawable::GetColor, &Drawable::SetColor);
    module.Class<Image, Drawable>("Image").Property("Url", &Image::GetUrl, &Image::SetUrl);
    module.Class<Loader, Image>("Loader")
        .Constructor([] { return &Element::Create<Loader>(); })
        .Property("Texture", &Loader::GetTexture,
                  [](Loader& self, std::shared_ptr<UiKitTexture> texture) { self.SetTexture(std::move(texture)); });

    module.Class<TextField, Drawable>("TextField")
        .Constructor([] { return &Element::Create<TextField>(); })
        .Property("Text", &TextField::GetText, &TextField::SetText)
        .Property("FontSize", &TextField::GetFontSize, &TextField::SetFontSize)
        .Property("StrokeColor", &TextField::GetStrokeColor, &TextField::SetStrokeColor)
        .Property("StrokeWidth", &TextField::GetStrokeWidth, &TextField::SetStrokeWidth);

    module.Enum<GraphShape>(
        "GraphShape",
        {{"None", GraphShape::None}, {"Rectangle", GraphShape::Rectangle}, {"Ellipse", GraphShape::Ellipse}});
    module.Class<Graph, Drawable>("Graph")
        .Constructor([] { return &Element::Create<Graph>(); })
        .Method("Draw", &Graph::Draw);
    module.Class<Wrapper, Engine::Component>("Wrapper").Property("Target", &Wrapper::GetTarget);
}

void BindTouch(Lua::Module& module)
{
    module.Class<EventContext>("EventContext")
        .Property("Sender", &EventContext::GetSender)
        .Property("Initiator", &EventContext::GetInitiator)
        .Property("X", &EventContext::GetX)
        .Property("Y", &EventContext::GetY)
        .Method("StopPropagation", &EventContext::StopPropagation)
        .Method("CaptureTouch", &EventContext::CaptureTouch);

    module.Class<SwipeGesture, Engine::Component>("SwipeGesture")
        .Constructor(&SwipeGesture::Attach)
        .Property("Offset", &SwipeGesture::GetOffset)
        .Property("Delta", &SwipeGesture::GetDelta)
        .Property("Enabled", &SwipeGesture::IsEnabled, &SwipeGesture::SetEnabled)
        .Property("BeginDistance", &SwipeGesture::GetBeginDistance, &SwipeGesture::SetBeginDistance)
        .Property("ActionDistance", &SwipeGesture::GetActionDistance, &SwipeGesture::SetActionDistance)
        .Event("OnBegin", &SwipeGesture::OnBegin)
        .Event("OnMove", &SwipeGesture::OnMove)
        .Event("OnEnd", &SwipeGesture::OnEnd)
        .Event("OnAction", &SwipeGesture::OnAction);
}

void BindAnimation(Lua::Module& module)
{
    using enum TweenProperty;
    module.Enum<TweenProperty>("TweenProperty", {{"X", X},
                                                 {"Y", Y},
                                                 {"Position", Position},
                                                 {"Width", Width},
                                                 {"Height", Height},
                                                 {"Size", Size},
                                                 {"ScaleX", ScaleX},
                                                 {"ScaleY", ScaleY},
                                                 {"Scale", Scale},
                                                 {"Rotation", Rotation},
                                                 {"Alpha", Alpha}});
    module.Class<Tweener>("Tweener")
        .Constructor(&Tweener::To)
        .Constructor(
            [](float from, float to, float duration) { return Tweener::To(Vector2(from), Vector2(to), duration); })
        .Property("Playing", &Tweener::IsPlaying)
        .Method("SetTarget", &Tweener::SetTarget)
        .Method("OnComplete",
                [](Tweener& self, Tweener::Callback callback) {
                    self.SetCallback(Tweens::TweenEvent::Complete, std::move(callback));
                })
        .Method("Kill", &Tweener::Kill);

    module.Class<TypingEffect, Engine::Component>("TypingEffect")
        .Property("Printing", &TypingEffect::IsPrinting)
        .Method("Cancel", &TypingEffect::Cancel);
}

} // namespace

void BindUiKit(Lua::Api& api)
{
    Lua::Module module(api, "UiKit");
    BindStage(module);
    BindContainers(module);
    BindDrawables(module);
    BindTouch(module);
    BindAnimation(module);
}

} // namespace Trunel::Bindings
