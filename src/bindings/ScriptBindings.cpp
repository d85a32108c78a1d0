#include "platform/lua/Binder.h"
#include "script/LuaComponent.h"

namespace Trunel::Bindings {

void BindScript(Lua::Api& api)
{
    Lua::Module(api, "Trunel")
        .Class<LuaComponent, QoComponentBase>("LuaComponent")
        .Method("InitLua", &LuaComponent::InitLua)
        .Method("InitLuaMain", &LuaComponent::InitLuaMain)
        .Method("FullGC", &LuaComponent::FullGC)
        .Method("IsLuaEncrypt", &LuaComponent::IsLuaEncrypt)
        .Method("IsLuaEncryptCompatMode", &LuaComponent::IsLuaEncryptCompatMode)
        .Method("GetEditorLuaRootPath", &LuaComponent::GetEditorLuaRootPath);
}

} // namespace Trunel::Bindings
