#include "fuzz/support/Fuzz.h"
#include "fuzz/support/HeadlessEngine.h"
#include "fuzz/support/Settings.h"
#include "platform/engine/asset/AssetFormats.h"
#include "player/ComponentCatalog.h"

// The other files that archives hold, each read by what its extension chooses, as the asset loader does. The first
// byte chooses the extension.
TRUNEL_FUZZ_TARGET(bytes)
{
    [[maybe_unused]] static const bool registered = [] {
        Trunel::Fuzzing::GetHeadlessEngine();
        Trunel::Player::RegisterComponentTypes();
        return true;
    }();
    if (bytes.empty())
        return;
    const std::string path = "Assets/Resources/Fuzz" + std::string(Trunel::Fuzzing::ChooseDocumentExtension(bytes[0]));
    const Trunel::Bytes file = Trunel::Bytes::Copy(bytes.subspan(1));
    Trunel::Fuzzing::Refused([&] {
        Trunel::Engine::DecodedAsset decoded = Trunel::Engine::AssetFormats::GetDecoder(path)(file);
        decoded.Create(Trunel::Fuzzing::GetFuzzAssets());
    });
}
