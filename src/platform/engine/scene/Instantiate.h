#pragma once

#include "platform/engine/scene/Fields.h"
#include "platform/engine/scene/SceneObject.h"

namespace Trunel::Engine {

class Scene;

/// Clones a template or a scene object with everything below it, at the root of the active scene or with its local
/// placement under `parent`. Handles within the original point into the clone; assets are shared.
SceneObject& Instantiate(const SceneObject& original, Transform* parent = nullptr);

/// Builds the objects of a scene or template file as roots of `scene`. No callback runs before all of them are
/// complete, and nothing is left behind when FormatError is thrown. An object is described as
///
///     { "Name": "Lamp", "Active": true, "Layer": 0, "Tag": "Untagged",
///       "Transform": { "Position": [0, 1, 0], "Rotation": [0, 0, 90], "Scale": [1, 1, 1] },
///       "Components": [ { "Type": "AudioSource", "Loop": true } ],
///       "Children": [] }
///
/// and every entry may be left out.
std::vector<SceneObject*> BuildObjects(const ValueList& descriptions, Scene& scene, const AssetResolver& findAsset);

} // namespace Trunel::Engine
