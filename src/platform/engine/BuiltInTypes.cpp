#include "platform/engine/BuiltInTypes.h"

#include "platform/engine/audio/AudioSource.h"
#include "platform/engine/scene/ComponentTypes.h"
#include "platform/engine/scene/Transform.h"

namespace Trunel::Engine {

void RegisterBuiltInTypes()
{
    ComponentTypes::Register<Transform>();
    ComponentTypes::Register<AudioListener, AudioSource>();
}

} // namespace Trunel::Engine
