#include "platform/engine/BuiltInTypes.h"

#include "platform/engine/asset/SceneLoader.h"
#include "platform/engine/asset/Template.h"
#include "platform/engine/audio/AudioSource.h"
#include "platform/engine/scene/ComponentTypes.h"
#include "platform/engine/scene/Transform.h"

namespace Trunel::Engine {

void RegisterBuiltInTypes()
{
    SceneLoader::RegisterFormat();
    Template::RegisterFormat();

    ComponentTypes::Register<Transform>();
    ComponentTypes::Register<AudioListener, AudioSource>();
}

} // namespace Trunel::Engine
