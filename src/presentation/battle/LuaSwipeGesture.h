#pragma once

#include "platform/engine/scene/Behaviour.h"
#include "platform/uikit/touch/SwipeGesture.h"
#include "script/LuaDelegates.h"

namespace Trunel::ViDeva {

/// Passes the swipes on a UI element to a script's table.
class LuaSwipeGesture final : public Engine::Behaviour {
public:
    /// Reads "OnBegin", "OnEnd", "OnMove" and "OnAction" from the table, now. Those that it has are called with the
    /// table and the event context. A gesture that is there already stays on its own element.
    void AttachLua(const Lua::Table& scriptEnv, UiKit::Element& element);
    /// Destroys the gesture too.
    void DetachLua();

    UiKit::SwipeGesture* GetGesture() const { return m_SwipeGesture.Get(); }

    void OnBegin(UiKit::EventContext& context) const { m_LuaOnBegin(m_ScriptEnv, context); }
    void OnEnd(UiKit::EventContext& context) const { m_LuaOnEnd(m_ScriptEnv, context); }
    void OnAction(UiKit::EventContext& context) const { m_LuaOnAction(m_ScriptEnv, context); }
    /// The script also gets the x and y of the whole swipe so far.
    void OnMove(UiKit::EventContext& context) const;

private:
    template <class... Args>
    using SwipeFunction = LuaTableFunc<void, UiKit::EventContext&, Args...>;

    void OnDestroyed() override { DetachLua(); }
    void ReadScript(const Lua::Table& scriptEnv);

    Lua::Table m_ScriptEnv;
    Engine::Handle<UiKit::SwipeGesture> m_SwipeGesture;
    SwipeFunction<> m_LuaOnBegin;
    SwipeFunction<> m_LuaOnEnd;
    SwipeFunction<> m_LuaOnAction;
    SwipeFunction<float, float> m_LuaOnMove;
};

} // namespace Trunel::ViDeva
