#pragma once

#include "presentation/tween/TweenManager.h"

namespace Trunel::ViDeva {

/// The game's ready-made tweens. Each returns its tween's id, or 0 when what it works on is missing.
///
/// A key names a preset, which gives one part its duration and ease. The parts run together, and one whose preset is
/// missing is left out.
class ZtTweenManager final : public TweenManager {
public:
    /// A tip grows from nothing, flies off and fades in. The angle is in radians, clockwise from up. Without a colour
    /// its label keeps its own, and starts transparent.
    int RegisterPopTipsTween(Engine::InstanceId sceneObjectID, const NullableString& scaleCurveKey,
                             const NullableString& positionCurveKey, const NullableString& colorCurveKey, bool hasColor,
                             float colorR, float colorG, float colorB, float colorA, float randomAngleMin,
                             float randomAngleMax, float randomRadiusMin, float randomRadiusMax);

    /// Fades in the first sprite on or below the object's first child, in place of an earlier fade of that sprite.
    int RegisterSequenceOnHitTween(Engine::InstanceId sceneObjectID, const NullableString& curveKey);

    /// Turns the substitute materials of the first skeleton on or below the object white, in place of an earlier flash.
    void RegisterSkeletonOnHitMaterialTween(Engine::InstanceId sceneObjectID, const NullableString& curveKey);
    /// The flash stops where it is.
    void UnRegisterSkeletonOnHitMaterialTween(Engine::InstanceId sceneObjectID);

    /// To a local x and y; the z stays.
    int RegisterForceMoveTween(Engine::InstanceId sceneObjectID, float posX, float posY, float posZ, float duration,
                               Tweens::Tween::Callback onComplete);

    // These two are the object's one object tween, and so stop each other.

    /// Sets the scale, and tweens its x and y to their doubles. A curve that returns to 0 makes that a squash.
    int RegisterSkeletonOnHitScaleTween(Engine::InstanceId sceneObjectID, const NullableString& scaleXCurveKey,
                                        const NullableString& scaleYCurveKey, float scaleX, float scaleY, float scaleZ);
    /// Tweens each axis of the local position by itself, and the scale to nothing.
    int RegisterBornMoveTween(Engine::InstanceId sceneObjectID, float posX, float posY, float posZ,
                              const NullableString& posXCurveKey, const NullableString& posYCurveKey,
                              const NullableString& posZCurveKey, const NullableString& scaleCurveKey,
                              Tweens::Tween::Callback onComplete);
};

} // namespace Trunel::ViDeva
