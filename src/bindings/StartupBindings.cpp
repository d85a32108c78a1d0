#include "platform/lua/Binder.h"
#include "startup/LocalizeComponent.h"

namespace Trunel::Bindings {

void BindStartup(Lua::Api& api)
{
    Lua::Module module(api, "Trunel");
    module.Class<SetLocalizeResultEventArgs>("SetLocalizeResultEventArgs")
        .Field("IsSuccess", &SetLocalizeResultEventArgs::IsSuccess)
        .Field("Region", &SetLocalizeResultEventArgs::Region)
        .Field("ErrorMessage", &SetLocalizeResultEventArgs::ErrorMessage);

    module.Class<LocalizeComponent, QoComponentBase>("LocalizeComponent")
        .Event("SetLocalizeResult", &LocalizeComponent::SetLocalizeResult)
        .Method("InitLocalization", &LocalizeComponent::InitLocalization)
        .Method("SetLocalization", &LocalizeComponent::SetLocalization)
        .Method("SetUILocalizeRootPath", &LocalizeComponent::SetUILocalizeRootPath)
        .Method("GetRegion", &LocalizeComponent::GetRegion);
}

} // namespace Trunel::Bindings
