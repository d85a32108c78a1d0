/*
 * Tells the engine which file formats and component types it has from the start. One function does
 * it all, first the formats and then the components, and it keeps no state of its own.
 */
#include "platform/engine/BuiltInTypes.h"

#include "platform/engine/asset/SceneLoader.h"
#include "platform/engine/asset/Template.h"
#include "platform/engine/audio/AudioSource.h"
#include "platform/engine/canvas/Canvas.h"
#include "platform/engine/canvas/CanvasButton.h"
#include "platform/engine/canvas/CanvasText.h"
#include "platform/engine/constraints/Constraints.h"
#include "platform/engine/effects/LineRenderer.h"
#include "platform/engine/effects/ParticleSystem.h"
#include "platform/engine/effects/TextLabel.h"
#include "platform/engine/physics/Colliders.h"
#include "platform/engine/physics/Rigidbody.h"
#include "platform/engine/render/Camera.h"
#include "platform/engine/render/MeshRenderer.h"
#include "platform/engine/render/PixelPerfectCamera.h"
#include "platform/engine/render/RenderFormats.h"
#include "platform/engine/render/SpriteRenderer.h"
#include "platform/engine/scene/ComponentTypes.h"
#include "platform/engine/scene/Transform.h"

namespace Trunel::Engine {

void RegisterBuiltInTypes()
{
    // Formats have no common list: three classes register their own, and a free function covers
    // those of rendering.
    SceneLoader::RegisterFormat();
    Template::RegisterFormat();
    AudioClip::RegisterFormat();
    RegisterRenderFormats();

    // The types are template arguments, so a new built-in component needs its header above and its
    // name in one of these calls. The groups largely follow the folders of the headers.
    ComponentTypes::Register<Transform>();
    ComponentTypes::Register<Camera, PixelPerfectCamera, MeshFilter, MeshRenderer, SpriteRenderer>();
    ComponentTypes::Register<LineRenderer, ParticleSystem, TextLabel>();
    ComponentTypes::Register<RectTransform, Canvas, CanvasImage, CanvasText, CanvasButton>();
    // AudioClip is missing here because it is registered above, as a format.
    ComponentTypes::Register<AudioListener, AudioSource>();
    ComponentTypes::Register<BoxCollider, SphereCollider, CapsuleCollider, BoxCollider2D, Rigidbody>();
    ComponentTypes::Register<ParentConstraint, PositionConstraint>();
}

} // namespace Trunel::Engine
