/*
 * Registers the loader that turns a ".curve" document into a Curve by reading the fields of its
 * Shape; it must run before such a file is loaded.
 */
#include "presentation/effects/Curve.h"

#include "platform/engine/asset/AssetFormats.h"
#include "platform/engine/scene/Fields.h"

namespace Trunel::ViDeva {

void Curve::RegisterFormat()
{
    Engine::AssetFormats::RegisterDocument(".curve", [](const Value& document, const Engine::AssetResolver&) {
        auto curve = std::make_shared<Curve>();
        Engine::Fields::Load(curve->Shape, document);
        return curve;
    });
}

} // namespace Trunel::ViDeva
