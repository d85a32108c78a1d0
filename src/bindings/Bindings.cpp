#include "bindings/Bindings.h"

// Each is defined in the file of its name. They are declared here rather than in a header, so that a new area
// recompiles no other.
namespace Trunel::Bindings {

void BindAudio(Lua::Api& api);
void BindBattle(Lua::Api& api);
void BindEffects(Lua::Api& api);
void BindEngine(Lua::Api& api);
void BindEngineUtil(Lua::Api& api);
void BindKernel(Lua::Api& api);
void BindMap2D(Lua::Api& api);
void BindMapSlg(Lua::Api& api);
void BindNet(Lua::Api& api);
void BindPhysics(Lua::Api& api);
void BindRender(Lua::Api& api);
void BindScript(Lua::Api& api);
void BindResource(Lua::Api& api);
void BindSDK(Lua::Api& api);
void BindSerialize(Lua::Api& api);
void BindSkeleton(Lua::Api& api);
void BindStartup(Lua::Api& api);
void BindSwitchedOffSDK(Lua::Api& api);
void BindUI(Lua::Api& api);
void BindUiKit(Lua::Api& api);
void BindTween(Lua::Api& api);

Lua::Api CreateApi()
{
    Lua::Api api;
    BindAudio(api);
    BindBattle(api);
    BindEffects(api);
    BindEngine(api);
    BindEngineUtil(api);
    BindKernel(api);
    BindMap2D(api);
    BindMapSlg(api);
    BindNet(api);
    BindPhysics(api);
    BindRender(api);
    BindScript(api);
    BindResource(api);
    BindSDK(api);
    BindSerialize(api);
    BindSkeleton(api);
    BindStartup(api);
    BindSwitchedOffSDK(api);
    BindUI(api);
    BindUiKit(api);
    BindTween(api);
    return api;
}

} // namespace Trunel::Bindings
