/*
 * Exposes the MapSlg component to Lua twice over: as a class whose methods need a component
 * object, and as the MapSlgUtil table, whose functions look the component up themselves.
 * WorldMapBinder holds a binder for each and registers an operation or event on both from a single
 * call, with OnWorldMap turning a member function into a free one. Loading and resetting are
 * registered by hand on each side. BindMapSlg ties this together.
 */
#include "bindings/CallbacksBinding.h"
#include "bindings/KeyedHandlerBinding.h"
#include "kernel/core/GameEntry.h"
#include "mapslg/MapSlgComponent.h"

namespace Trunel::Bindings {
namespace {

// The component is looked up at every call and never cached, so registering the functions below
// does not need it to exist yet.
MapSlgComponent& WorldMap()
{
    return GameEntry::RequireComponent<MapSlgComponent>();
}

// Left without a body on purpose: a Method that matches neither specialization, such as a noexcept
// one or a member of another class, stops the build here.
template <auto Method, class Signature = decltype(Method)>
struct OnWorldMap;

template <auto Method, class Result, class... Args>
struct OnWorldMap<Method, Result (MapSlgComponent::*)(Args...)> {
    // The parameters repeat the method's own, so forward moves those declared by value and passes
    // references on unchanged. Being static, Call can be registered as a plain function pointer.
    static Result Call(Args... arguments) { return (WorldMap().*Method)(std::forward<Args>(arguments)...); }
};

// A const method differs only in its type, so the const is dropped from Signature and Call is
// inherited; Method itself keeps its const.
template <auto Method, class Result, class... Args>
struct OnWorldMap<Method, Result (MapSlgComponent::*)(Args...) const>
    : OnWorldMap<Method, Result (MapSlgComponent::*)(Args...)> {};

/// Each operation is a method of the component, and a function of MapSlgUtil.
struct WorldMapBinder {
    // The braces in BindMapSlg fill these two members in declaration order, so swapping them
    // breaks that line.
    Lua::ClassBinder<MapSlgComponent> Component;
    Lua::ClassBinder<void> Util;

    template <auto Method>
    WorldMapBinder& Operation(const char* name)
    {
        Component.Method(name, Method);
        Util.Function(name, &OnWorldMap<Method>::Call);
        return *this;
    }

    // utilName is separate because the table's names differ from the event's:
    // "ShowLodCompleteEvent" yields AddShowLodCompleteEvent and RemoveShowLodCompleteEvent for
    // ShowMapSlgLodComplete. Handler is derived from the member's type, so it follows a change of
    // the event's arguments.
    template <auto Member>
    WorldMapBinder& Event(const char* name, const std::string& utilName)
    {
        using Handler = KeyedHandler<std::remove_reference_t<decltype(WorldMap().*Member)>>;
        Component.Event(name, Member);
        Util.Function(("Add" + utilName).c_str(), [](const Handler& e) { e.AddTo(WorldMap().*Member); });
        // Each call from Lua builds a new handler, and std::function objects cannot be compared,
        // so the identity it carries is what links it to the one added.
        Util.Function(("Remove" + utilName).c_str(), [](const Handler& e) { e.RemoveFrom(WorldMap().*Member); });
        return *this;
    }

    template <std::string MapSlgStageNames::* Name>
    WorldMapBinder& StageName(const char* name)
    {
        Component.StaticProperty(
            name, [] { return MapSlgStageNames::Get().*Name; },
            [](std::string value) { MapSlgStageNames::Get().*Name = std::move(value); });
        return *this;
    }
};

// Takes the two callbacks as separate arguments, where the component's method wants them in one
// object, so Operation could not produce this signature.
void LoadWorldMap(int bornLod, int bornGridX, int bornGridY, LoadMapSlgSuccessCallback onSuccess,
                  FailureCallback onFailure, UserData userData)
{
    WorldMap().LoadMapSlg(bornLod, bornGridX, bornGridY, {std::move(onSuccess), std::move(onFailure)},
                          std::move(userData));
}

} // namespace

void BindMapSlg(Lua::Api& api)
{
    using Map = MapSlgComponent;
    Lua::Module module(api, "Trunel");
    BindCallbacks<LoadMapSlgCallbacks>(module, "LoadMapSlgCallbacks", "LoadMapSlgSuccessCallback",
                                       "LoadMapSlgFailureCallback");
    WorldMapBinder binder{module.Class<Map, QoComponentBase>("MapSlgComponent"), module.Static("MapSlgUtil")};
    binder.Component.Method("OnFrame", &Map::OnFrame)
        .Method("LoadMapSlg", &Map::LoadMapSlg)
        .Method("ResetMapSlg", &Map::ResetMapSlg);
    binder.Util.Function("LoadMapSlg", &LoadWorldMap).Function("ResetMapSlg", [] { WorldMap().ResetMapSlg(); });
    binder.Operation<&Map::SetCameraGridPos>("SetCameraGridPos")
        .Operation<&Map::SetCameraPos>("SetCameraPos")
        .Operation<&Map::MoveCameraDeltaPos>("MoveCameraDeltaPos")
        .Operation<&Map::SetCameraOrthSize>("SetCameraOrthSize")
        .Operation<&Map::ChangeCameraDeltaOrthSize>("ChangeCameraDeltaOrthSize")
        .Operation<&Map::ShowLod>("ShowLod")
        .Operation<&Map::ShowLodWithCameraGridPos>("ShowLodWithCameraGridPos")
        .Operation<&Map::ShowLodWithCameraPos>("ShowLodWithCameraPos")
        .Operation<&Map::GetCameraViewRect>("GetCameraViewRect")
        .Operation<&Map::GetCameraViewGridRect>("GetCameraViewGridRect")
        .Operation<&Map::GetGridPosByPos>("GetGridPosByPos")
        .Operation<&Map::GetPosByGridPos>("GetPosByGridPos")
        .Operation<&Map::GetGridUnitSize>("GetGridUnitSize")
        .Operation<&Map::GetShowLod>("GetShowLod")
        .Event<&Map::LoadMapSlgSuccess>("LoadMapSlgSuccess", "LoadMapSlgSuccessEvent")
        .Event<&Map::LoadMapSlgFailure>("LoadMapSlgFailure", "LoadMapSlgFailureEvent")
        .Event<&Map::ShowMapSlgLodComplete>("ShowMapSlgLodComplete", "ShowLodCompleteEvent")
        .Event<&Map::SwitchMapSlgLodByCamera>("SwitchMapSlgLodByCamera", "SwitchLodByCameraOrthSizeChangeEvent")
        .StageName<&MapSlgStageNames::MapStageSceneObjectName>("MapStageSceneObjectName")
        .StageName<&MapSlgStageNames::FloorSceneObjectName>("FloorSceneObjectName")
        .StageName<&MapSlgStageNames::DecorateSceneObjectName>("DecorateSceneObjectName")
        .StageName<&MapSlgStageNames::CitySceneObjectName>("CitySceneObjectName");
}

} // namespace Trunel::Bindings
