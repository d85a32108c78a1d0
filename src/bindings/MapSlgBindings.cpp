#include "bindings/CallbacksBinding.h"
#include "mapslg/MapSlgComponent.h"

namespace Trunel::Bindings {

void BindMapSlg(Lua::Api& api)
{
    Lua::Module module(api, "Trunel");
    BindCallbacks<LoadMapSlgCallbacks>(module, "LoadMapSlgCallbacks", "LoadMapSlgSuccessCallback",
                                       "LoadMapSlgFailureCallback");
    module.Class<MapSlgComponent, QoComponentBase>("MapSlgComponent")
        .Method("LoadMapSlg", &MapSlgComponent::LoadMapSlg)
        .Method("ResetMapSlg", &MapSlgComponent::ResetMapSlg)
        .Method("SetCameraGridPos", &MapSlgComponent::SetCameraGridPos)
        .Method("SetCameraPos", &MapSlgComponent::SetCameraPos)
        .Method("MoveCameraDeltaPos", &MapSlgComponent::MoveCameraDeltaPos)
        .Method("SetCameraOrthSize", &MapSlgComponent::SetCameraOrthSize)
        .Method("ChangeCameraDeltaOrthSize", &MapSlgComponent::ChangeCameraDeltaOrthSize)
        .Method("ShowLod", &MapSlgComponent::ShowLod)
        .Method("ShowLodWithCameraGridPos", &MapSlgComponent::ShowLodWithCameraGridPos)
        .Method("ShowLodWithCameraPos", &MapSlgComponent::ShowLodWithCameraPos)
        .Method("GetCameraViewRect", &MapSlgComponent::GetCameraViewRect)
        .Method("GetCameraViewGridRect", &MapSlgComponent::GetCameraViewGridRect)
        .Method("GetGridPosByPos", &MapSlgComponent::GetGridPosByPos)
        .Method("GetPosByGridPos", &MapSlgComponent::GetPosByGridPos)
        .Method("GetGridUnitSize", &MapSlgComponent::GetGridUnitSize)
        .Method("GetShowLod", &MapSlgComponent::GetShowLod)
        .Event("LoadMapSlgSuccess", &MapSlgComponent::LoadMapSlgSuccess)
        .Event("LoadMapSlgFailure", &MapSlgComponent::LoadMapSlgFailure)
        .Event("ShowMapSlgLodComplete", &MapSlgComponent::ShowMapSlgLodComplete)
        .Event("SwitchMapSlgLodByCamera", &MapSlgComponent::SwitchMapSlgLodByCamera);
}

} // namespace Trunel::Bindings
