#pragma once

namespace Trunel::Engine {

/// Registers the files that become textures, sprites, shaders, materials, fonts and pipeline settings.
void RegisterRenderFormats();

} // namespace Trunel::Engine
