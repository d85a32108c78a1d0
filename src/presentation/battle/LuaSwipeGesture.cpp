/*
 * Binds a swipe gesture on a UI element to four functions of a script table. The gesture is made
 * on the first attach and kept by later ones, which replace only the table and its functions, so
 * the handlers are not subscribed twice.
 */
#include "presentation/battle/LuaSwipeGesture.h"

#include <functional>

namespace Trunel::ViDeva {

void LuaSwipeGesture::AttachLua(const Lua::Table& scriptEnv, UiKit::Element& element)
{
    // The gesture first: reading the table may run a script that destroys the element.
    if (!m_SwipeGesture) {
        UiKit::SwipeGesture& gesture = UiKit::SwipeGesture::Attach(element);
        // Tied to this component's lifetime, because the bound handlers hold a bare pointer to it.
        gesture.OnBegin.Add(GetLifetime(), std::bind_front(&LuaSwipeGesture::OnBegin, this));
        gesture.OnEnd.Add(GetLifetime(), std::bind_front(&LuaSwipeGesture::OnEnd, this));
        gesture.OnMove.Add(GetLifetime(), std::bind_front(&LuaSwipeGesture::OnMove, this));
        gesture.OnAction.Add(GetLifetime(), std::bind_front(&LuaSwipeGesture::OnAction, this));
        m_SwipeGesture = gesture;
    }
    ReadScript(scriptEnv);
}

void LuaSwipeGesture::DetachLua()
{
    // The script is let go first, so that an event raised while the gesture is being destroyed no
    // longer reaches it.
    ReadScript({});
    Engine::DestroyImmediate(m_SwipeGesture.Get());
}

void LuaSwipeGesture::OnMove(UiKit::EventContext& context) const
{
    if (const UiKit::SwipeGesture* gesture = GetGesture())
        m_LuaOnMove(m_ScriptEnv, context, gesture->GetOffset().x, gesture->GetOffset().y);
}

void LuaSwipeGesture::ReadScript(const Lua::Table& scriptEnv)
{
    m_ScriptEnv = scriptEnv;
    m_LuaOnBegin = scriptEnv.Get<SwipeFunction<>>("OnBegin");
    m_LuaOnEnd = scriptEnv.Get<SwipeFunction<>>("OnEnd");
    m_LuaOnMove = scriptEnv.Get<SwipeFunction<float, float>>("OnMove");
    m_LuaOnAction = scriptEnv.Get<SwipeFunction<>>("OnAction");
}

} // namespace Trunel::ViDeva
