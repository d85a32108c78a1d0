/*
 * Builds tweens on scene objects found by their instance id and hands them to the base registry.
 * Most methods look up the object, give up if it is missing, build parts from presets and register
 * the result. Some tweens are registered by themselves, others under a sprite, a material or the
 * object's id, where a new one takes the place of the old. Several builders also set a start value
 * on their target as soon as they are called, so the target changes before the tween first runs.
 */
#include "presentation/battle/ZtTweenManager.h"

#include "platform/engine/effects/Random.h"
#include "platform/engine/effects/TextLabel.h"
#include "platform/engine/render/SpriteRenderer.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "platform/tween/Animate.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/TransformTweens.h"

#include <cmath>

namespace Trunel::ViDeva {

using Engine::InstanceId;
using Engine::SceneObject;
using Engine::Transform;
using Tweens::Axis;
using Tweens::Tween;
using Tweens::TweenPreset;

namespace {

/// What `build(arguments..., duration)` makes, with the preset's duration and ease.
template <class Build, class... Args>
std::shared_ptr<Tween> BuildByPreset(const TweenPreset& preset, Build build, Args&&... arguments)
{
    // The duration goes last, so a builder must take it as its final parameter.
    std::shared_ptr<Tween> tween = build(std::forward<Args>(arguments)..., preset.Duration);
    tween->SetEaseCurve(preset.EaseCurve);
    return tween;
}

/// Without a preset, `build` is not called.
template <class Build, class... Args>
void AddPart(Tweens::Sequence& sequence, const TweenPreset* preset, Build build, Args&&... arguments)
{
    // Skipping the builder also skips the start value it would set: without a scale preset, a tip
    // keeps its present scale instead of dropping to 0.
    if (preset)
        sequence.Insert(0, BuildByPreset(*preset, build, std::forward<Args>(arguments)...));
}

/// From `start`, or else from the renderer's own colour made transparent, to that colour made opaque.
template <class Renderer>
std::shared_ptr<Tween> FadeIn(Renderer& renderer, std::optional<Color> start, float duration)
{
    // A given start keeps its own alpha, so {1, 0, 0, 0.5} fades from half to fully opaque red.
    // Without one, a renderer of that same colour is first set to {1, 0, 0, 0}. The colour is set
    // here because the tween gets no start value, only a getter to read it with.
    const Color own = renderer.GetColor();
    const Color from = start.value_or(Color{own.r, own.g, own.b, 0});
    renderer.SetColor(from);
    return Tweens::Animate(renderer, &Renderer::GetColor, &Renderer::SetColor, Color{from.r, from.g, from.b, 1},
                           duration);
}

std::shared_ptr<Tween> GrowFromNothing(Transform& transform, float duration)
{
    // The end is a scale of 1, whatever the scale was before.
    transform.SetLocalScale(Vector3(0));
    return Tweens::Scale(transform, Vector3(1), duration);
}

std::shared_ptr<Tween> FlyOff(Transform& transform, Vector2 angles, Vector2 radii, float duration)
{
    // Angle and radius are drawn once, when the tween is built. With a radius of 2, an angle of 0
    // gives the offset (0, 2) and an angle of pi / 2 gives (2, 0), both added to the local
    // position.
    const float angle = Engine::Random::Shared().Range(angles.x, angles.y);
    const float radius = Engine::Random::Shared().Range(radii.x, radii.y);
    return Tweens::MoveLocalBy(transform, Vector3(std::sin(angle), std::cos(angle), 0) * radius, duration);
}

Skeletons::SkeletonAnimation::Substitutes SubstitutesBelow(InstanceId sceneObjectID)
{
    // An unknown id and an object without a skeleton both give an empty set, so the callers' loops
    // do nothing.
    const SceneObject* object = SceneObject::FromInstanceID(sceneObjectID);
    auto* skeleton = object ? object->GetComponentInChildren<Skeletons::SkeletonAnimation>() : nullptr;
    return skeleton ? skeleton->GetSubstitutes() : Skeletons::SkeletonAnimation::Substitutes();
}

std::shared_ptr<Tween> TurnWhite(Engine::Material& material, float duration)
{
    using Engine::Material;
    // Whiteness is put back to 0 before the tween is made, so a repeated flash starts afresh and
    // not from where the last one stopped.
    const auto get = [](const Material& target) { return target.GetFloat(Material::WhitenessProperty); };
    const auto set = [](Material& target, float value) { target.SetFloat(Material::WhitenessProperty, value); };
    set(material, 0);
    return Tweens::Animate(material, get, set, 1.0F, duration);
}

} // namespace

int ZtTweenManager::RegisterPopTipsTween(InstanceId sceneObjectID, const NullableString& scaleCurveKey,
                                         const NullableString& positionCurveKey, const NullableString& colorCurveKey,
                                         bool hasColor, float colorR, float colorG, float colorB, float colorA,
                                         float randomAngleMin, float randomAngleMax, float randomRadiusMin,
                                         float randomRadiusMax)
{
    const SceneObject* object = SceneObject::FromInstanceID(sceneObjectID);
    if (!object)
        return 0;
    const auto sequence = Tweens::Sequence::Create();
    AddPart(*sequence, FindPreset(scaleCurveKey), GrowFromNothing, object->GetTransform());
    AddPart(*sequence, FindPreset(positionCurveKey), FlyOff, object->GetTransform(),
            Vector2(randomAngleMin, randomAngleMax), Vector2(randomRadiusMin, randomRadiusMax));
    // The label is optional: without one the tip still grows and flies off.
    if (auto* label = object->GetComponentInChildren<Engine::TextLabel>()) {
        // The four colour values count only with hasColor. The empty optional is what sends FadeIn
        // to the label's own colour.
        const auto start = hasColor ? std::optional(Color{colorR, colorG, colorB, colorA}) : std::nullopt;
        AddPart(*sequence, FindPreset(colorCurveKey), FadeIn<Engine::TextLabel>, *label, start);
    }
    return AddTween(sequence);
}

int ZtTweenManager::RegisterSequenceOnHitTween(InstanceId sceneObjectID, const NullableString& curveKey)
{
    const SceneObject* object = SceneObject::FromInstanceID(sceneObjectID);
    // The list must be known to have a child before front() is called on it.
    if (!object || object->GetTransform().GetChildren().empty())
        return 0;
    const SceneObject& child = object->GetTransform().GetChildren().front()->GetSceneObject();
    auto* sprite = child.GetComponentInChildren<Engine::SpriteRenderer>();
    const TweenPreset* preset = FindPreset(curveKey);
    // A single tween has no other parts to run, so a missing preset ends the call here, before
    // FadeIn makes the sprite transparent.
    if (!sprite || !preset)
        return 0;
    // Registered under the sprite and not the object, so it does not displace the object's own
    // tween. A fade that is cut short has changed only the alpha, and the next one takes only r, g
    // and b from the sprite, so quick hits do not lose its colour.
    return AddObjectTween(*sprite, BuildByPreset(*preset, FadeIn<Engine::SpriteRenderer>, *sprite, std::nullopt));
}

void ZtTweenManager::RegisterSkeletonOnHitMaterialTween(InstanceId sceneObjectID, const NullableString& curveKey)
{
    // There is one tween for each material, registered under that material, which is why no single
    // id is returned.
    for (const auto& [source, material] : SubstitutesBelow(sceneObjectID)) {
        if (const TweenPreset* preset = FindPreset(curveKey))
            AddObjectTween(*material, BuildByPreset(*preset, TurnWhite, *material));
    }
}

void ZtTweenManager::UnRegisterSkeletonOnHitMaterialTween(InstanceId sceneObjectID)
{
    // The materials are the keys, so no tween ids have to be kept. This reaches the substitutes
    // that the skeleton has now.
    for (const auto& [source, material] : SubstitutesBelow(sceneObjectID))
        RemoveObjectTween(*material);
}

int ZtTweenManager::RegisterForceMoveTween(InstanceId sceneObjectID, float posX, float posY, float /*posZ*/,
                                           float duration, Tween::Callback onComplete)
{
    // Without the object the callback is dropped uncalled, so a caller that waits for it must
    // check for the returned 0.
    const SceneObject* object = SceneObject::FromInstanceID(sceneObjectID);
    if (!object)
        return 0;
    Transform& transform = object->GetTransform();
    // The duration comes straight from the caller and not from a preset, so no ease curve is set
    // here.
    const auto move = Tweens::MoveLocal(transform, {posX, posY, transform.GetLocalPosition().z}, duration);
    move->SetCallback(Tweens::TweenEvent::Complete, std::move(onComplete));
    return AddTween(move);
}

int ZtTweenManager::RegisterSkeletonOnHitScaleTween(InstanceId sceneObjectID, const NullableString& scaleXCurveKey,
                                                    const NullableString& scaleYCurveKey, float scaleX, float scaleY,
                                                    float scaleZ)
{
    const SceneObject* object = SceneObject::FromInstanceID(sceneObjectID);
    if (!object)
        return 0;
    Transform& transform = object->GetTransform();
    // Set before the parts are built and whether or not there are presets, so with neither preset
    // the object still takes this scale.
    transform.SetLocalScale({scaleX, scaleY, scaleZ});
    const auto sequence = Tweens::Sequence::Create();
    // With a scaleX of 1.5, x runs from 1.5 towards 3, and a curve that returns to 0 brings it
    // back to 1.5. The z scale has no part and stays at scaleZ.
    AddPart(*sequence, FindPreset(scaleXCurveKey), Tweens::ScaleAxis, transform, Axis::X, 2 * scaleX);
    AddPart(*sequence, FindPreset(scaleYCurveKey), Tweens::ScaleAxis, transform, Axis::Y, 2 * scaleY);
    return AddObjectTweenByID(sceneObjectID, sequence);
}

int ZtTweenManager::RegisterBornMoveTween(InstanceId sceneObjectID, float posX, float posY, float posZ,
                                          const NullableString& posXCurveKey, const NullableString& posYCurveKey,
                                          const NullableString& posZCurveKey, const NullableString& scaleCurveKey,
                                          Tween::Callback onComplete)
{
    const SceneObject* object = SceneObject::FromInstanceID(sceneObjectID);
    if (!object)
        return 0;
    Transform& transform = object->GetTransform();
    const auto sequence = Tweens::Sequence::Create();
    // With a preset for each axis, different eases on x and y bend the path. An axis whose preset
    // is missing stays where it is.
    AddPart(*sequence, FindPreset(posXCurveKey), Tweens::MoveLocalAxis, transform, Axis::X, posX);
    AddPart(*sequence, FindPreset(posYCurveKey), Tweens::MoveLocalAxis, transform, Axis::Y, posY);
    AddPart(*sequence, FindPreset(posZCurveKey), Tweens::MoveLocalAxis, transform, Axis::Z, posZ);
    AddPart(*sequence, FindPreset(scaleCurveKey), Tweens::Scale, transform, Vector3(0));
    // Set on the sequence and not on a part, so it waits for the longest part to end.
    sequence->SetCallback(Tweens::TweenEvent::Complete, std::move(onComplete));
    return AddObjectTweenByID(sceneObjectID, sequence);
}

} // namespace Trunel::ViDeva
