/*
 * Forwards the engine's overlap and contact callbacks to four functions of a script table, looked
 * up once when the table is attached. Each callback picks its function and the other object, and
 * one shared step turns that object's name into a unit id and makes the call.
 */
#include "presentation/battle/LuaCollider.h"

#include "platform/engine/physics/Collider.h"
#include "platform/engine/scene/SceneObject.h"
#include "presentation/battle/ZtGameUtil.h"

namespace Trunel::ViDeva {

void LuaCollider::AttachLua(const Lua::Table& scriptEnv)
{
    // Detaching comes here with an empty table, so the table and the four functions must be
    // overwritten together, or a part of the old script would stay held.
    m_ScriptEnv = scriptEnv;
    m_LuaOnTriggerIDEnter = scriptEnv.Get<LuaFuncTableIntReturnVoid>("OnTriggerIDEnter");
    m_LuaOnTriggerIDExit = scriptEnv.Get<LuaFuncTableIntReturnVoid>("OnTriggerIDExit");
    m_LuaOnCollisionIDEnter = scriptEnv.Get<LuaFuncTableIntReturnVoid>("OnCollisionIDEnter");
    m_LuaOnCollisionIDExit = scriptEnv.Get<LuaFuncTableIntReturnVoid>("OnCollisionIDExit");
}

void LuaCollider::OnOverlapBegin(Engine::Collider& other)
{
    Report(m_LuaOnTriggerIDEnter, other.GetSceneObject());
}

void LuaCollider::OnOverlapEnd(Engine::Collider& other)
{
    Report(m_LuaOnTriggerIDExit, other.GetSceneObject());
}

void LuaCollider::OnContactBegin(Engine::Collider& other)
{
    Report(m_LuaOnCollisionIDEnter, other.GetBodyObject());
}

void LuaCollider::OnContactEnd(Engine::Collider& other)
{
    Report(m_LuaOnCollisionIDExit, other.GetBodyObject());
}

void LuaCollider::Report(const LuaFuncTableIntReturnVoid& function, const Engine::SceneObject& other) const
{
    if (const int unitID = ZtGameUtil::ParseSceneObjectNameToUnitID(other.GetName()); unitID != 0)
        function(m_ScriptEnv, unitID);
}

} // namespace Trunel::ViDeva
