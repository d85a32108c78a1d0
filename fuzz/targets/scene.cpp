#include "platform/engine/scene/Scene.h"

#include "fuzz/support/Fuzz.h"
#include "fuzz/support/HeadlessEngine.h"
#include "platform/base/Json.h"
#include "platform/engine/scene/Instantiate.h"
#include "player/ComponentCatalog.h"

// Builds the objects of a scene file into a scene of their own, as loading the scene does, and then unloads it. Every
// component that the player knows may be in it.
TRUNEL_FUZZ_TARGET(bytes)
{
    [[maybe_unused]] static const bool registered = [] {
        Trunel::Fuzzing::GetHeadlessEngine();
        Trunel::Player::RegisterComponentTypes();
        return true;
    }();
    Trunel::Engine::Scene& scene = Trunel::Engine::Scenes::Create("Assets/Resources/Fuzz.scene");
    Trunel::Fuzzing::Refused([&] {
        const Trunel::Value document = Trunel::Json::Parse(Trunel::AsText(bytes));
        Trunel::Engine::BuildObjects(document["Objects"].AsList(), scene, Trunel::Fuzzing::GetFuzzAssets());
    });
    Trunel::Engine::DestroyImmediate(&scene);
}
