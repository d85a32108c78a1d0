#include "presentation/objects/EngineUtil.h"

#include "kernel/config/ConfigComponent.h"
#include "kernel/core/GameEntry.h"

namespace Trunel {

void EngineUtil::SetSceneObjectLayerByInstanceID(Engine::InstanceId id, int layer)
{
    if (Engine::SceneObject* object = GetSceneObjectByInstanceID(id))
        object->SetLayer(layer);
}

std::string EngineUtil::GetHeadVersion()
{
    auto& config = GameEntry::RequireComponent<ConfigComponent>();
    if (config.IsTrunk())
        return "9";
    return config.IsBeta() ? "0" : "1";
}

} // namespace Trunel
