#pragma once

#include "platform/engine/core/Host.h"
#include "platform/engine/scene/Fields.h"

namespace Trunel::Fuzzing {

/// The engine that a target needs, headless and silent, in folders of its own. It is made on the first call and
/// lives as long as the process.
Engine::Host& GetHeadlessEngine();

/// Finds a material for every path that ends in ".material", a texture of 8 by 8 pixels for ".png" and ".texture",
/// and nothing else, so that a document that needs those reads on. Call it after GetHeadlessEngine.
Engine::AssetResolver GetFuzzAssets();

} // namespace Trunel::Fuzzing
