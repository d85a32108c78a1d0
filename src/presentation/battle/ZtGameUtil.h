#pragma once

#include <string_view>
#include <vector>

namespace Trunel::ViDeva {

/// A unit is a scene object whose name carries its id after the first "_", as in "Archer_1024_body".
class ZtGameUtil {
public:
    /// 0 for a name that is not a unit's.
    static int ParseSceneObjectNameToUnitID(std::string_view name);
    /// One entry for each collider that touches the sphere around (x, y, 0), so 0 and repeats are among them.
    static std::vector<int> OverlapSphereUnitIDs(float x, float y, float radius);
};

} // namespace Trunel::ViDeva
