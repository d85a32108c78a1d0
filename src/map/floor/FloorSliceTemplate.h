#pragma once

#include "map/MapStage.h"
#include "map/asset/MapAssetReference.h"

namespace Trunel {

namespace Engine {
class Template;
}
class SpriteComponent;

/// The template that all the floor slices of a map are made from.
class FloorSliceTemplate {
public:
    /// The callbacks get the asset name of the active scene. With the template at hand, success comes at once.
    void LoadFloorSliceTemplate(std::string_view mapName, MapCallbacks callbacks, UserData userData = {});
    /// Gives the template back. A caller who still waits is not told.
    void Reset();

    /// A new slice, named like the template with the suffix added. Null while there is no template, and for one that
    /// has no SpriteComponent.
    SpriteComponent* Instantiate(Engine::Transform* floor, std::string_view nameSuffix, Vector2 localCenter) const;

private:
    MapAssetReference m_Reference;
    std::shared_ptr<Engine::Template> m_Template;
};

} // namespace Trunel
