/*
 * Makes, finds and takes down the holders that move scene objects over the map. InitWalkerData has
 * to run first, as it sets the parent for new holders and makes the main walker that the other
 * calls look for. Further walkers are kept under the instance id of the object they carry, not
 * that of the holder. Whether one of them can walk is decided by the presence of a
 * Map2DWalkComponent on its holder, so switching that adds or destroys the component while the
 * holder stays.
 */
#include "map2d/walk/Map2DWalkerManager.h"

#include "kernel/core/QoException.h"
#include "kernel/util/TextUtil.h"

namespace Trunel {
namespace {

void PlaceHolder(const Engine::SceneObject& holder, Vector2 pos)
{
    // Map positions have no depth, so the holder keeps its z.
    holder.GetTransform().SetPosition({pos, holder.GetTransform().GetPosition().z});
}

void PutOnHolder(const Engine::SceneObject& holder, const Engine::SceneObject& walker)
{
    walker.GetTransform().SetParent(&holder.GetTransform());
    // Comes after the change of parent, since a local position counts from the parent of the
    // moment.
    walker.GetTransform().SetLocalPosition({});
}

void DestroyHolder(Engine::SceneObject* holder)
{
    if (!holder)
        return;
    // At once, so that it does not take a last step on a map that has gone.
    Engine::DestroyImmediate(holder->GetComponent<Map2DWalkComponent>());
    // Runs over a copy, because taking a child off its parent changes the list of children. It
    // must come before the holder is destroyed, or the carried objects would go with it.
    for (Engine::Transform* child : std::vector(holder->GetTransform().GetChildren()))
        child->SetParent(nullptr);
    Engine::Destroy(holder);
}

} // namespace

void Map2DWalkerManager::InitWalkerData()
{
    const Map2DStageNames& names = Map2DStageNames::Get();
    m_ParentTransform = MapStage::Find(names.MapStageSceneObjectName, names.WalkerSceneObjectName);
    if (!m_ParentTransform) {
        // Without a walkers' node the holders go directly under the stage.
        if (const auto* stage = Engine::SceneObject::Find(names.MapStageSceneObjectName))
            m_ParentTransform = stage->GetTransform();
    }
    auto& mainWalker =
        Engine::SceneObject::Create("MainWalker", m_ParentTransform.Get()).AddComponent<Map2DWalkComponent>();
    // The main walker has no position or cell yet; InitMainWalkerBornPos supplies them.
    mainWalker.SetContext(m_Context.weak_from_this());
    m_MainWalker = mainWalker;
}

void Map2DWalkerManager::InitMainWalkerBornPos(Vector2 bornPos)
{
    if (Map2DWalkComponent* mainWalker = GetMainWalker()) {
        // The holder is moved first, because InitPos reads the position from the scene object.
        PlaceHolder(mainWalker->GetSceneObject(), bornPos);
        mainWalker->InitPos();
    }
}

void Map2DWalkerManager::ResetWalkerData()
{
    m_ParentTransform = nullptr;
    // The members are emptied before anything is destroyed, so whatever the destruction sets off
    // finds no walkers here.
    if (const Map2DWalkComponent* mainWalker = std::exchange(m_MainWalker, nullptr).Get())
        DestroyHolder(&mainWalker->GetSceneObject());
    for (const auto& [walkerID, holder] : std::exchange(m_OtherWalkerGOs, {}))
        DestroyHolder(holder.Get());
}

Map2DWalkComponent* Map2DWalkerManager::BindMainWalker(Engine::SceneObject* walker)
{
    if (!walker || !m_MainWalker)
        return nullptr;
    PutOnHolder(m_MainWalker->GetSceneObject(), *walker);
    return GetMainWalker();
}

Map2DWalkComponent* Map2DWalkerManager::AddOtherWalker(std::string walkerName, Engine::SceneObject* walker,
                                                       Map2DGridPosition bornGridPos, bool canWalkable)
{
    if (!walker)
        return nullptr;
    // Checked before the holder is made, so that the exception leaves no stray object in the
    // scene.
    if (FindHolder(walker->GetInstanceID()))
        throw QoException(TextUtil::Format("{0} is a walker already.", walker->GetName()));

    Engine::SceneObject& holder = Engine::SceneObject::Create(std::move(walkerName), m_ParentTransform.Get());
    // The entry has to exist before SetOtherWalkable, which finds the holder through it, and the
    // holder has to be in place by then, as a new component starts from where it is.
    m_OtherWalkerGOs[walker->GetInstanceID()] = holder;
    PlaceHolder(holder, m_Context.GetMap2DData().GetPosByGridPos(bornGridPos));
    PutOnHolder(holder, *walker);
    return SetOtherWalkable(walker, canWalkable);
}

Engine::SceneObject* Map2DWalkerManager::GetOtherWalkerParentGO(Engine::InstanceId walkerID) const
{
    Engine::SceneObject* holder = FindHolder(walkerID);
    if (!holder)
        Engine::Console::Error(TextUtil::Format("GetOtherWalkerParentGO error walkerID: {0}", walkerID));
    return holder;
}

Map2DWalkComponent* Map2DWalkerManager::SetOtherWalkable(Engine::SceneObject* walker, bool canWalkable)
{
    Engine::SceneObject* holder = walker ? FindHolder(walker->GetInstanceID()) : nullptr;
    if (!holder)
        return nullptr;
    auto* component = holder->GetComponent<Map2DWalkComponent>();
    // A walker that can walk already keeps its component, and with it the walk it is on.
    if (canWalkable)
        return component ? component : &AddWalkComponent(*holder);
    // Destroying the component also ends its current order, through OnDestroyed.
    Engine::DestroyImmediate(component);
    return nullptr;
}

void Map2DWalkerManager::RemoveOtherWalker(Engine::SceneObject* walker)
{
    // An id that is not in the map yields an empty node, and nothing happens. A null walker is
    // looked up as id 0.
    if (const auto entry = m_OtherWalkerGOs.extract(walker ? walker->GetInstanceID() : 0))
        DestroyHolder(entry.mapped().Get());
}

Engine::SceneObject* Map2DWalkerManager::FindHolder(Engine::InstanceId walkerID) const
{
    const auto found = m_OtherWalkerGOs.find(walkerID);
    return found == m_OtherWalkerGOs.end() ? nullptr : found->second.Get();
}

Map2DWalkComponent& Map2DWalkerManager::AddWalkComponent(Engine::SceneObject& holder) const
{
    auto& component = holder.AddComponent<Map2DWalkComponent>();
    // InitPos needs the map to work out the cell, so the context is set first.
    component.SetContext(m_Context.weak_from_this());
    component.InitPos();
    return component;
}

} // namespace Trunel
