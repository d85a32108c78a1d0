#pragma once

#include "platform/engine/scene/Behaviour.h"
#include "script/LuaDelegates.h"

namespace Trunel::ViDeva {

/// Tells a script's table which units the colliders of its object meet. What is not a unit is passed over.
class LuaCollider final : public Engine::Behaviour {
public:
    /// Reads "OnTriggerIDEnter", "OnTriggerIDExit", "OnCollisionIDEnter" and "OnCollisionIDExit" from the table, now.
    /// Those that it has are called with the table and the other unit's id.
    void AttachLua(const Lua::Table& scriptEnv);
    void DetachLua() { AttachLua({}); }

private:
    void OnDestroyed() override { DetachLua(); }
    void OnOverlapBegin(Engine::Collider& other) override;
    void OnOverlapEnd(Engine::Collider& other) override;
    void OnContactBegin(Engine::Collider& other) override;
    void OnContactEnd(Engine::Collider& other) override;
    void Report(const LuaFuncTableIntReturnVoid& function, const Engine::SceneObject& other) const;

    Lua::Table m_ScriptEnv;
    LuaFuncTableIntReturnVoid m_LuaOnTriggerIDEnter;
    LuaFuncTableIntReturnVoid m_LuaOnTriggerIDExit;
    LuaFuncTableIntReturnVoid m_LuaOnCollisionIDEnter;
    LuaFuncTableIntReturnVoid m_LuaOnCollisionIDExit;
};

} // namespace Trunel::ViDeva
