#pragma once

#include "platform/base/Strings.h"
#include "platform/tween/Tween.h"

namespace Trunel {

/// Builds common tweens on scene objects and registers them with the TweenComponent.
///
/// A builder returns the tween's id, or 0 when an object or the component is missing. Where `key` names a preset, that
/// gives the ease and takes the place of `time`.
class TweenUtil {
public:
    /// To where the other object is now.
    static int TweenDOMoveToOtherSceneObjectInstanceByInstance(Engine::InstanceId instance,
                                                               Engine::InstanceId otherInstance, float time,
                                                               const NullableString& key);
    static int TweenDOMoveToPosByInstance(Engine::InstanceId instance, float x, float y, float z, float time,
                                          const NullableString& key);
    /// To local Euler angles by the shortest way, and once whatever `count` is.
    static int TweenDORotateByInstance(Engine::InstanceId instance, float x, float y, float z, float time, int count,
                                       const NullableString& key);
    /// Moves while spinning once about z. A preset gives only the ease of the move, which is linear otherwise.
    static int TweenDORotateMoveByInstance(Engine::InstanceId instance, float x, float y, float z, float time,
                                           const NullableString& key);
    /// Moves on a curve that first hops up and to the right.
    static int TweenDOCureMoveByInstance(Engine::InstanceId instance, float x, float y, float z, float time);
    /// There and back, each way one of `count` loops. A preset gives the loops too.
    static int TweenDOShakeMoveByInstance(Engine::InstanceId instance, float x, float y, float z, float time, int count,
                                          const NullableString& key);
    static int TweenDOScaleXToPosByInstance(Engine::InstanceId instance, float x, float time,
                                            const NullableString& key);
    static int TweenDOScaleYToPosByInstance(Engine::InstanceId instance, float y, float time,
                                            const NullableString& key);

    /// `flag` is 1 for play, 2 for rewind, 3 for update, 4 for the end of a loop and 5 for completion.
    static void TweenCallByTweenId(int tweenID, int flag, Tweens::Tween::Callback e);

    static void LoadCurveFromScene(const std::vector<std::string>& sceneObjectNames);
    static void ClearCurveFromScene();
};

} // namespace Trunel
