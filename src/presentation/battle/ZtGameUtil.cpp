/*
 * Reads unit ids out of scene object names, for a single name or for the colliders found in a
 * sphere.
 */
#include "presentation/battle/ZtGameUtil.h"

#include "platform/base/Strings.h"
#include "platform/engine/physics/Collider.h"
#include "platform/engine/physics/Physics.h"

namespace Trunel::ViDeva {

int ZtGameUtil::ParseSceneObjectNameToUnitID(std::string_view name)
{
    const std::size_t separator = name.find('_');
    if (separator == std::string_view::npos)
        return 0;
    // "Archer_1024_body" becomes "1024_body" and then "1024". Without a second "_", find gives
    // npos and substr takes the whole rest.
    name.remove_prefix(separator + 1);
    return Strings::TryParseInt(name.substr(0, name.find('_'))).value_or(0);
}

std::vector<int> ZtGameUtil::OverlapSphereUnitIDs(float x, float y, float radius)
{
    std::vector<int> unitIDs;
    for (const Engine::Collider* collider : Engine::Physics::FindInSphere({x, y, 0}, radius))
        unitIDs.push_back(ParseSceneObjectNameToUnitID(collider->GetName()));
    return unitIDs;
}

} // namespace Trunel::ViDeva
