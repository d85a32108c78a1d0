#pragma once

#include "platform/engine/animation/FloatCurve.h"
#include "platform/engine/asset/Asset.h"

namespace Trunel::ViDeva {

/// A curve as an asset of its own. Its file (".curve") holds the curve's "Keys".
class Curve final : public Engine::Asset {
public:
    Engine::FloatCurve Shape;

    static void RegisterFormat();
};

} // namespace Trunel::ViDeva
