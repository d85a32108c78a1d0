#include "platform/lua/Binder.h"
#include "resource/serialize/SerializeComponent.h"

namespace Trunel::Bindings {

void BindSerialize(Lua::Api& api)
{
    Lua::Module module(api, "Trunel");

    module.Class<SerializeComponent, QoComponentBase>("SerializeComponent")
        .Method("Deserialize", &SerializeComponent::Deserialize)
        .Method("GetAsyncDeserializer", &SerializeComponent::GetAsyncDeserializer);

    module.Class<AsyncDeserializerBase>("AsyncDeserializerBase")
        .Method("Start", &AsyncDeserializerBase::Start)
        .Method("Update", &AsyncDeserializerBase::Update)
        .Method("IsSuccess", &AsyncDeserializerBase::IsSuccess)
        .Method("IsFailure", &AsyncDeserializerBase::IsFailure)
        .Method("Dispose", &AsyncDeserializerBase::Dispose)
        .Property("ResultData", &AsyncDeserializerBase::GetResultData);
}

} // namespace Trunel::Bindings
