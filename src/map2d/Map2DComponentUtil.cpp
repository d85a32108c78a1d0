/*
 * Turns script calls that carry instance ids and integer flags into calls on the 2D map, its
 * walkers and its fog. Map functions go through Map(), which asks GameEntry for the component on
 * each call, while walker and fog functions first resolve their target with FindWalker or FindFog
 * and test the pointer. No pointer found here is kept between calls, so a script may hold an id
 * for longer than its object lives. The event functions let the handler itself join or leave the
 * event they have found.
 */
#include "map2d/Map2DComponentUtil.h"

#include "kernel/util/TextUtil.h"

namespace Trunel {
namespace {

// An id that finds no object gives null, which callers treat as a walker that is gone; only an
// object of another type throws. The cast of a null object is null too, so the test needs both
// pointers to tell the two cases apart.
Map2DWalkComponent* FindWalker(Engine::InstanceId id)
{
    Engine::Object* object = Engine::Object::Find(id);
    auto* walker = dynamic_cast<Map2DWalkComponent*>(object);
    if (object && !walker)
        throw std::invalid_argument(TextUtil::Format("{0} is not the id of a Map2DWalkComponent.", id));
    return walker;
}

// The pointer leads into the walker itself, so it is good only while that lives, and callers use
// it at once.
Map2DWalkComponent::TriggerParamsEvent* FindWalkEvent(Engine::InstanceId id, int flag)
{
    Map2DWalkComponent* walker = FindWalker(id);
    // A walker that is gone is switched on as 0, which lands in the default branch, so no case
    // dereferences null. Flag 3 on a live walker gives Map2DGridChange, and flag 7 gives null.
    switch (walker ? flag : 0) {
    case 1: return &walker->Map2DWalkStart;
    case 2: return &walker->Map2DWalkEnd;
    case 3: return &walker->Map2DGridChange;
    case 4: return &walker->Map2DDirectionChange;
    case 5: return &walker->Map2DJumpStart;
    case 6: return &walker->Map2DJumpEnd;
    default: return nullptr;
    }
}

MAP2DFogRenderTarget* FindFog()
{
    const Engine::SceneObject* object = Engine::SceneObject::Find("FogSceneObject");
    return object ? object->GetComponent<MAP2DFogRenderTarget>() : nullptr;
}

} // namespace

void Map2DComponentUtil::AddDynamicGridsSceneObjectByInstanceID(int x, int y, Id id)
{
    Map().AddDynamicGridsSceneObjectByInstanceID(x, y, id);
}

void Map2DComponentUtil::RemoveDynamicGridsSceneObjectByInstanceID(int x, int y, Id id)
{
    Map().RemoveDynamicGridsSceneObjectByInstanceID(x, y, id);
}

int Map2DComponentUtil::AddCullingDataFromLua(float left, float bottom, float right, float top)
{
    return Map().AddCullingDataFromLua(left, bottom, right, top);
}

void Map2DComponentUtil::RefreshCullingData(int cullingID, float left, float bottom, float right, float top)
{
    Map().RefreshCullingData(cullingID, left, bottom, right, top);
}

void Map2DComponentUtil::AddMap2DFromLuaCullingStateChange(const CullingHandler& e)
{
    e.AddTo(Map().Map2DFromLuaCullingStateChange);
}

void Map2DComponentUtil::RemoveMap2DFromLuaCullingStateChange(const CullingHandler& e)
{
    e.RemoveFrom(Map().Map2DFromLuaCullingStateChange);
}

FoundID Map2DComponentUtil::AddOtherWalkerByInstanceId(std::string name, Id id, int x, int y, int flag)
{
    // Only a flag of exactly 1 passes true to the map; 2 counts as false.
    const Map2DWalkComponent* walker = Map().AddOtherWalkerByInstanceId(std::move(name), id, x, y, flag == 1);
    return {walker != nullptr, GetIdOrZero(walker)};
}

Engine::InstanceId Map2DComponentUtil::SetOtherWalkableByInstance(Id id, int flag)
{
    return GetIdOrZero(Map().SetOtherWalkableByInstance(id, flag));
}

std::optional<std::vector<int>> Map2DComponentUtil::GetWalkingPathGrids(Id id)
{
    const Map2DWalkComponent* walker = FindWalker(id);
    // A walker that is gone gives an optional that holds an empty list, not an empty optional.
    return walker ? walker->GetWalkingPathGrids() : std::vector<int>();
}

std::optional<std::vector<Vector2>> Map2DComponentUtil::GetWalkingPathPoints(Id id)
{
    const Map2DWalkComponent* walker = FindWalker(id);
    return walker ? walker->GetWalkingPathPoints() : std::vector<Vector2>();
}

void Map2DComponentUtil::Map2DWalkTo(Id id, int x, int y)
{
    if (Map2DWalkComponent* walker = FindWalker(id))
        walker->WalkTo(x, y);
}

void Map2DComponentUtil::Map2DWalkDirection(Id id, float x, float y)
{
    if (Map2DWalkComponent* walker = FindWalker(id))
        walker->WalkDirection(x, y);
}

void Map2DComponentUtil::Map2DJumpTo(Id id, int x, int y)
{
    if (Map2DWalkComponent* walker = FindWalker(id))
        walker->JumpTo(x, y);
}

void Map2DComponentUtil::Map2DStopWalk(Id id)
{
    if (Map2DWalkComponent* walker = FindWalker(id))
        walker->StopWalk();
}

void Map2DComponentUtil::Map2DSetGridWalkSpeed(Id id, float speed)
{
    if (Map2DWalkComponent* walker = FindWalker(id))
        walker->SetGridWalkSpeed(speed);
}

float Map2DComponentUtil::GetCurPosY(Id id)
{
    const Map2DWalkComponent* walker = FindWalker(id);
    // A walker can also stand at height 0, so this result does not prove that it is gone.
    return walker ? walker->GetCurPosY() : 0;
}

void Map2DComponentUtil::AddMap2DWalkCB(Id id, int flag, const WalkHandler& e)
{
    if (auto* event = FindWalkEvent(id, flag))
        e.AddTo(*event);
}

void Map2DComponentUtil::RemoveMap2DWalkCB(Id id, int flag, const WalkHandler& e)
{
    if (auto* event = FindWalkEvent(id, flag))
        e.RemoveFrom(*event);
}

int Map2DComponentUtil::SetTargetSceneObjectInstanceToMap2DFogComponent(Id id, int bitSize,
                                                                        const std::vector<std::uint64_t>& fogBit)
{
    MAP2DFogRenderTarget* fog = FindFog();
    Engine::SceneObject* player = Engine::SceneObject::FromInstanceID(id);
    // Both lookups come before the first change, so a missing player leaves the fog as it was.
    if (!fog || !player)
        return 0;
    fog->SetPlayer(player);
    fog->InitFog(bitSize, fogBit);
    return 1;
}

void Map2DComponentUtil::SetTargetDelegateInstanceToMap2DFogComponent(const FogHandler& e, int flag)
{
    if (MAP2DFogRenderTarget* fog = FindFog())
        flag == 1 ? e.AddTo(fog->Map2DFogChangeEventHandler) : e.RemoveFrom(fog->Map2DFogChangeEventHandler);
}

void Map2DComponentUtil::ResetMap2DFogComponent()
{
    if (MAP2DFogRenderTarget* fog = FindFog())
        fog->Init();
}

int Map2DComponentUtil::GetMap2DFogEnable()
{
    const MAP2DFogRenderTarget* fog = FindFog();
    return fog ? fog->GetEnableFlag() : 0;
}

void Map2DComponentUtil::SetMap2DFogEnable(int flag)
{
    if (MAP2DFogRenderTarget* fog = FindFog())
        fog->SetEnableFlag(flag);
}

} // namespace Trunel
