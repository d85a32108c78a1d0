#include "bindings/CallbacksBinding.h"
#include "platform/engine/render/Camera.h"
#include "platform/engine/render/Sprite.h"
#include "platform/uikit/elements/Wrapper.h"
#include "platform/uikit/package/Package.h"
#include "platform/uikit/stage/Stage.h"
#include "ui/UIComponent.h"
#include "ui/widgets/UiKitLoaderEraseComponent.h"
#include "ui/widgets/UiKitUtil.h"

namespace Trunel::Bindings {
namespace {

using Text = const std::string&;

void BindResults(Lua::Module& module)
{
    BindCallbacks<LoadUIPackageCallbacks>(module, "LoadUIPackageCallbacks", "LoadUIPackageSuccessCallback",
                                          "LoadUIPackageFailureCallback");
    BindCallbacks<LoadUISpriteCallbacks>(module, "LoadUISpriteCallbacks", "LoadUISpriteSuccessCallback",
                                         "LoadUISpriteFailureCallback");
    BindCallbacks<LoadUITextureCallbacks>(module, "LoadUITextureCallbacks", "LoadUITextureSuccessCallback",
                                          "LoadUITextureFailureCallback");

    module.Class<LoadUIPackageSuccessEventArgs>("LoadUIPackageSuccessEventArgs")
        .Field("AssetName", &LoadUIPackageSuccessEventArgs::AssetName)
        .Field("UIPackage", &LoadUIPackageSuccessEventArgs::UIPackage)
        .Field("Duration", &LoadUIPackageSuccessEventArgs::Duration)
        .Field("UserData", &LoadUIPackageSuccessEventArgs::UserData);
    module.Class<LoadUIPackageFailureEventArgs>("LoadUIPackageFailureEventArgs")
        .Field("AssetName", &LoadUIPackageFailureEventArgs::AssetName)
        .Field("ErrorMessage", &LoadUIPackageFailureEventArgs::ErrorMessage)
        .Field("UserData", &LoadUIPackageFailureEventArgs::UserData);
    module.Class<LoadUISpriteSuccessEventArgs>("LoadUISpriteSuccessEventArgs")
        .Field("DescFilePath", &LoadUISpriteSuccessEventArgs::DescFilePath)
        .Field("SpriteName", &LoadUISpriteSuccessEventArgs::SpriteName)
        .Field("Sprite", &LoadUISpriteSuccessEventArgs::Sprite)
        .Field("Duration", &LoadUISpriteSuccessEventArgs::Duration)
        .Field("UserData", &LoadUISpriteSuccessEventArgs::UserData);
    module.Class<LoadUISpriteFailureEventArgs>("LoadUISpriteFailureEventArgs")
        .Field("DescFilePath", &LoadUISpriteFailureEventArgs::DescFilePath)
        .Field("SpriteName", &LoadUISpriteFailureEventArgs::SpriteName)
        .Field("ErrorMessage", &LoadUISpriteFailureEventArgs::ErrorMessage)
        .Field("UserData", &LoadUISpriteFailureEventArgs::UserData);
    module.Class<LoadUITextureSuccessEventArgs>("LoadUITextureSuccessEventArgs")
        .Field("DescFilePath", &LoadUITextureSuccessEventArgs::DescFilePath)
        .Field("TextureName", &LoadUITextureSuccessEventArgs::TextureName)
        .Field("UiKitTexture", &LoadUITextureSuccessEventArgs::UiKitTexture)
        .Field("Duration", &LoadUITextureSuccessEventArgs::Duration)
        .Field("UserData", &LoadUITextureSuccessEventArgs::UserData);
    module.Class<LoadUITextureFailureEventArgs>("LoadUITextureFailureEventArgs")
        .Field("DescFilePath", &LoadUITextureFailureEventArgs::DescFilePath)
        .Field("TextureName", &LoadUITextureFailureEventArgs::TextureName)
        .Field("ErrorMessage", &LoadUITextureFailureEventArgs::ErrorMessage)
        .Field("UserData", &LoadUITextureFailureEventArgs::UserData);
}

void BindComponent(Lua::Module& module)
{
    module.Class<UIComponent, QoComponentBase>("UIComponent")
        .Method("AddPackageAsync", &UIComponent::AddPackageAsync)
        .Method("AddPackageAsync", [](UIComponent& self, Text path,
                                      UserData userData) { self.AddPackageAsync(path, {}, std::move(userData)); })
        .Method("RemovePackage", &UIComponent::RemovePackage)
        .Method("LoadPackageSprite", &UIComponent::LoadPackageSprite)
        .Method("LoadPackageSprite",
                [](UIComponent& self, Text path, Text name, UserData userData) {
                    self.LoadPackageSprite(path, name, {}, std::move(userData));
                })
        .Method("UnloadPackageSprite", &UIComponent::UnloadPackageSprite)
        .Method("LoadPackageTexture", &UIComponent::LoadPackageTexture)
        .Method("LoadPackageTexture",
                [](UIComponent& self, Text path, Text name, UserData userData) {
                    self.LoadPackageTexture(path, name, {}, std::move(userData));
                })
        .Method("UnloadPackageTexture", &UIComponent::UnloadPackageTexture)
        .Method("GC", &UIComponent::GC)
        .Method("SetUiKitRootPath", &UIComponent::SetUiKitRootPath)
        .Method("SetUiKitTailName", &UIComponent::SetUiKitTailName)
        .Method("SetPreloadAtlasTailNames", &UIComponent::SetPreloadAtlasTailNames, {ValueList()})
        .Method("SetCheckRecycleUIPackageIntervalSec", &UIComponent::SetCheckRecycleUIPackageIntervalSec)
        .Event("LoadUIPackageSuccess", &UIComponent::LoadUIPackageSuccess)
        .Event("LoadUIPackageFailure", &UIComponent::LoadUIPackageFailure)
        .Event("LoadUISpriteSuccess", &UIComponent::LoadUISpriteSuccess)
        .Event("LoadUISpriteFailure", &UIComponent::LoadUISpriteFailure)
        .Event("LoadUITextureSuccess", &UIComponent::LoadUITextureSuccess)
        .Event("LoadUITextureFailure", &UIComponent::LoadUITextureFailure);
}

void BindElementHelpers(Lua::Module& module)
{
    module.Extend<UiKit::Element>()
        .Method("GetPackageItemName", &UiKitUtil::GetPackageItemName)
        .Method("GetWidgetSize", &UiKitUtil::GetWidgetSize)
        .Method("GetWidgetPosition", &UiKitUtil::GetWidgetPosition)
        .Method("GetWidgetScale", &UiKitUtil::GetWidgetScale)
        .Method("SetWidgetPivot", &UiKitUtil::SetWidgetPivot)
        .Method("GetWidgetPivot", &UiKitUtil::GetWidgetPivot)
        .Method("GetWidgetAnchor", &UiKitUtil::GetWidgetAnchor)
        .Method("SetWidgetRect", &UiKitUtil::SetWidgetRect)
        .Method("GetWidgetRect", &UiKitUtil::GetWidgetRect)
        .Method("GetWidgetGlobalRect", &UiKitUtil::GetWidgetGlobalRect)
        .Method("GetWidgetRootSize", &UiKitUtil::GetWidgetRootSize)
        .Method("SetWidgetRootSize", &UiKitUtil::SetWidgetRootSize)
        .Method("GetWidgetRootRect", &UiKitUtil::GetWidgetRootRect)
        .Method("SetWidgetRootRect", &UiKitUtil::SetWidgetRootRect)
        .Method("SetWidgetGlobalPosition", &UiKitUtil::SetWidgetGlobalPosition)
        .Method("SetWidgetRootPosition", &UiKitUtil::SetWidgetRootPosition)
        .Method("GetWidgetRootPosition", &UiKitUtil::GetWidgetRootPosition)
        .Method("LocalToGlobalPosition", &UiKitUtil::LocalToGlobalPosition)
        .Method("GlobalToLocalPosition", &UiKitUtil::GlobalToLocalPosition)
        .Method("LocalToRootPosition", &UiKitUtil::LocalToRootPosition)
        .Method("RootToLocalPosition", &UiKitUtil::RootToLocalPosition)
        .Method("LocalToWidgetPosition", &UiKitUtil::LocalToWidgetPosition)
        .Method("GlobalToParentPosition", &UiKitUtil::GlobalToParentPosition)
        .Method("RootToParentPosition", &UiKitUtil::RootToParentPosition)
        .Method("WorldToLocalPosition", &UiKitUtil::WorldToLocalPosition)
        .Method("RootToSceneObjectLocalPosition", &UiKitUtil::RootToSceneObjectLocalPosition)
        .Method("TweenTo", &UiKitUtil::TweenTo)
        .Method("TweenSizeTo", &UiKitUtil::TweenSizeTo)
        .Method("WidgetAddComponent", &UiKitUtil::WidgetAddComponent)
        .Method("SetSceneObjectSortLayer", &UiKitUtil::SetSceneObjectSortLayer)
        .Method("SetAllSceneObjectSortLayer", &UiKitUtil::SetAllSceneObjectSortLayer);
}

void BindWidgetHelpers(Lua::Module& module)
{
    using UiKit::List;
    module.Extend<List>()
        .Method("AddItemFromPoolAt", &List::AddItemFromPoolAt)
        .Method("AddItemFromPoolAt", [](List& self, int index) { return &self.AddItemFromPoolAt({}, index); })
        .Method("AddItemFromPoolAndUpdateBounds", &UiKitUtil::AddItemFromPoolAndUpdateBounds, {""})
        .Method("AddItemFromPoolAtAndUpdateBounds", &UiKitUtil::AddItemFromPoolAtAndUpdateBounds)
        .Method("AddItemFromPoolAtAndUpdateBounds",
                [](List& self, int index) { return &UiKitUtil::AddItemFromPoolAtAndUpdateBounds(self, {}, index); });
    module.Extend<UiKit::Container>()
        .Method("GetControllerSelectedIndex", &UiKitUtil::GetControllerSelectedIndex)
        .Method("SetControllerSelectedIndex", &UiKitUtil::SetControllerSelectedIndex)
        .Method("GetChildIndexByName", &UiKitUtil::GetChildIndexByName)
        .Method("SetChildGroup", &UiKitUtil::SetChildGroup)
        .Method("IsPlayingAnyAnimation", &UiKit::Container::IsPlayingAnyTransition);
    module.Extend<UiKit::TextField>()
        .Method("SetTextFieldColor", &UiKitUtil::SetTextFieldColor)
        .Method("SetTextFieldStrokeColor", &UiKitUtil::SetTextFieldStrokeColor)
        .Method("TextFieldDoText", &UiKitUtil::TextFieldDoText);
    module.Extend<UiKit::Graph>()
        .Method("SetGraphSceneObject", &UiKit::Graph::Wrap)
        .Method("SetGraphSceneObjectByInstanceId", &UiKitUtil::SetGraphSceneObjectByInstanceId)
        .Method("ReInitGraphShape", &UiKit::Graph::Invalidate);
    module.Extend<UiKit::Wrapper>()
        .Method("SetGraphSceneObjectWithWrapper", &UiKitUtil::SetGraphSceneObjectWithWrapper)
        .Method("SetGraphSceneObjectWithWrapperByInstanceId", &UiKitUtil::SetGraphSceneObjectWithWrapperByInstanceId)
        .Method("SetGraphSkeletonWithWrapper", &UiKitUtil::SetGraphSceneObjectWithWrapper);
    module.Extend<UiKit::Loader>()
        .Method("SetUiKitLoaderTextureByInstanceID", &UiKitUtil::SetUiKitLoaderTextureByInstanceID)
        .Method("SetUiKitLoaderEraseComponent", &UiKitUtil::SetUiKitLoaderEraseComponent);
    module.Extend<UiKit::EventContext>()
        .Method("SetCustomInput", &UiKitUtil::SetCustomInput)
        .Method("SetCustomClicked", &UiKitUtil::SetCustomClicked);
    module.Extend<Engine::SceneObject>().Method("SetUIPanelCamera", &UiKitUtil::SetUIPanelCamera);

    module.Static("UiKitUtil")
        .Function("SceneObjectWorldPosToScreenPos", &UiKitUtil::SceneObjectWorldPosToScreenPos)
        .Function("GetUiKitRootSize", &UiKitUtil::GetUiKitRootSize)
        .Function("CreateCaptureBorderWidget", &UiKitUtil::CreateCaptureBorderWidget)
        .Function("SetCustomInput", &UiKitUtil::SetCustomInput)
        .Function("SetCustomClicked", &UiKitUtil::SetCustomClicked)
        .Function("SortWorldSpacePanelsByZOrder", &UiKit::Stage::SortWorldSpacePanelsByZOrder)
        .Function("CreateTextureReturnInstanceID", &UiKitUtil::CreateTextureReturnInstanceID)
        .Function("SetUIPanelCameraByInstance", &UiKitUtil::SetUIPanelCameraByInstance)
        .Function("SetContainerCamera", &UiKitUtil::SetContainerCamera);

    using Eraser = UiKitLoaderEraseComponent;
    module.Class<Eraser, Engine::Behaviour>("UiKitLoaderEraseComponent")
        .Property("EarseRadius", &Eraser::GetEarseRadius, &Eraser::SetEarseRadius)
        .Property("CalFinishPercent", &Eraser::GetCalFinishPercent, &Eraser::SetCalFinishPercent)
        .Property("CurrentPercent", &Eraser::GetCurrentPercent)
        .Method("ReInit", &Eraser::ReInit)
        .Method("Dispose", &Eraser::StopWaitingForPaints);
}

} // namespace

void BindUI(Lua::Api& api)
{
    Lua::Module module(api, "Trunel");
    BindResults(module);
    BindComponent(module);
    BindElementHelpers(module);
    BindWidgetHelpers(module);
}

} // namespace Trunel::Bindings
