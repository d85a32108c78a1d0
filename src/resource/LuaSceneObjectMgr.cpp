/*
 * Holds ids rather than pointers, so that an object destroyed elsewhere is looked up afresh and
 * comes back null.
 */
#include "resource/LuaSceneObjectMgr.h"

#include "kernel/util/TextUtil.h"

namespace Trunel {

Engine::InstanceId LuaSceneObjectMgr::AddLuaSceneObject(const Engine::SceneObject& sceneObject)
{
    const Engine::InstanceId id = sceneObject.GetInstanceID();
    if (!m_DctSceneObjdect.insert(id).second)
        throw std::invalid_argument(TextUtil::Format("The scene object {0} is registered already.", id));
    return id;
}

void LuaSceneObjectMgr::RemoveLuaSceneObject(Engine::InstanceId id)
{
    // The lookup has to come before the erase, since it answers only for ids still in the set.
    Engine::Destroy(GetLuaSceneObjectByInstanceID(id));
    m_DctSceneObjdect.erase(id);
}

Engine::SceneObject* LuaSceneObjectMgr::GetLuaSceneObjectByInstanceID(Engine::InstanceId id) const
{
    return m_DctSceneObjdect.contains(id) ? Engine::SceneObject::FromInstanceID(id) : nullptr;
}

} // namespace Trunel
