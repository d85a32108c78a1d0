#include "platform/engine/render/Image.h"

#include "fuzz/support/Fuzz.h"

// Images come in archives, and scripts make textures of downloaded ones.
TRUNEL_FUZZ_TARGET(bytes)
{
    Trunel::Fuzzing::Refused([&] { Trunel::Engine::Image::Decode(bytes); });
}
