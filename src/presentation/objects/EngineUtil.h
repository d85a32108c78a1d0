#pragma once

#include "presentation/objects/LookupHelpers.h"
#include "presentation/objects/TransformHelpers.h"

namespace Trunel {

/// How scripts reach scene objects, their components and their transforms. Each base holds one topic.
class EngineUtil : public LookupHelpers, public TransformHelpers {
public:
    /// The object alone, not its children.
    static void SetSceneObjectLayerByInstanceID(Engine::InstanceId id, int layer);

    /// The middle digit of the version text: "9" on a trunk branch, "0" on a beta branch, else "1".
    static std::string GetHeadVersion();
};

} // namespace Trunel
