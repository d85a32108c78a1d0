/*
 * Lets callers that hold only numbers start tweens on scene objects and steer them afterwards. The
 * start functions differ in the tween they build; two shared helpers find the object, the manager
 * and the preset, and register the result. They return the tween's number, or 0 when the object or
 * the tween component is not there. The remaining functions look up a registered tween or pass a
 * preset request on, and do nothing without the component.
 */
#include "presentation/tween/TweenUtil.h"

#include "kernel/core/GameEntry.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/TransformTweens.h"
#include "presentation/tween/TweenComponent.h"

namespace Trunel {

using Engine::InstanceId;
using Engine::Transform;
using Tweens::TweenPreset;

namespace {

TweenManager* FindTweenManager()
{
    // A component that is absent gives null, but one that has not been initialised makes
    // GetTweenManager throw.
    const auto* component = GameEntry::GetComponent<TweenComponent>();
    return component ? &component->GetTweenManager() : nullptr;
}

/// Registers what `build(transform, preset)` makes. The preset may be null.
template <class Build>
int AddBuiltTween(InstanceId instance, const NullableString& key, Build build)
{
    const Engine::SceneObject* object = Engine::SceneObject::FromInstanceID(instance);
    // The manager is looked for only once the object is found, and `build` runs only when both
    // exist, so no tween is made that nobody registers.
    TweenManager* manager = object ? FindTweenManager() : nullptr;
    return manager ? manager->AddTween(build(object->GetTransform(), manager->FindPreset(key))) : 0;
}

/// The same for `build(transform, duration)`, with the preset's duration and ease.
template <class Build>
int AddTimedTween(InstanceId instance, float time, const NullableString& key, Build build)
{
    return AddBuiltTween(instance, key, [&](Transform& transform, const TweenPreset* preset) {
        // A preset overrides the caller's time: with a time of 2 and a preset duration of 0.5 the
        // tween takes 0.5. Without one, the time holds and the tween keeps the ease it was built
        // with.
        std::shared_ptr<Tweens::Tween> tween = build(transform, preset ? preset->Duration : time);
        if (preset)
            tween->SetEaseCurve(preset->EaseCurve);
        return tween;
    });
}

} // namespace

int TweenUtil::TweenDOMoveToOtherSceneObjectInstanceByInstance(InstanceId instance, InstanceId otherInstance,
                                                               float time, const NullableString& key)
{
    const Engine::SceneObject* other = Engine::SceneObject::FromInstanceID(otherInstance);
    if (!other)
        return 0;
    // The position is read once, so the tween heads for where the other object is now and does not
    // follow it.
    const Vector3 end = other->GetTransform().GetPosition();
    return TweenDOMoveToPosByInstance(instance, end.x, end.y, end.z, time, key);
}

int TweenUtil::TweenDOMoveToPosByInstance(InstanceId instance, float x, float y, float z, float time,
                                          const NullableString& key)
{
    return AddTimedTween(instance, time, key, [&](Transform& transform, float duration) {
        return Tweens::Move(transform, {x, y, z}, duration);
    });
}

int TweenUtil::TweenDORotateByInstance(InstanceId instance, float x, float y, float z, float time, int /*count*/,
                                       const NullableString& key)
{
    return AddTimedTween(instance, time, key, [&](Transform& transform, float duration) {
        return Tweens::RotateLocal(transform, {x, y, z}, duration);
    });
}

int TweenUtil::TweenDORotateMoveByInstance(InstanceId instance, float x, float y, float z, float time,
                                           const NullableString& key)
{
    // This goes past AddTimedTween because the preset supplies only the ease here. Both parts run
    // for the caller's time, even if the preset has a duration of its own.
    return AddBuiltTween(instance, key, [&](Transform& transform, const TweenPreset* preset) {
        const auto move = Tweens::Move(transform, {x, y, z}, time);
        // The ease is set on the move alone, so the preset's curve does not shape the spin.
        preset ? move->SetEaseCurve(preset->EaseCurve) : move->SetEase(Tweens::Ease::Linear);
        auto sequence = Tweens::Sequence::Create();
        sequence->Join(move);
        sequence->Join(Tweens::SpinLocal(transform, {0, 0, 360}, time));
        return sequence;
    });
}

int TweenUtil::TweenDOCureMoveByInstance(InstanceId instance, float x, float y, float z, float time)
{
    constexpr int pathResolution = 10;
    return AddTimedTween(instance, time, std::nullopt, [&](Transform& transform, float duration) {
        const Vector3 start = transform.GetPosition();
        // The path bends through a point up and to the right of the start: from (2, 1, 0) it
        // passes (2.5, 1.8, 0). The z of that point is 0 whatever the start's is.
        const Vector3 hop(start.x + 0.5F, start.y + 0.8F, 0);
        return Tweens::MoveAlong(transform, {start, hop, {x, y, z}}, duration, pathResolution);
    });
}

int TweenUtil::TweenDOShakeMoveByInstance(InstanceId instance, float x, float y, float z, float time, int count,
                                          const NullableString& key)
{
    // The move is registered first and given its loops afterwards, through its number.
    const int tweenID = TweenDOMoveToPosByInstance(instance, x, y, z, time, key);
    if (tweenID == 0)
        return 0;
    // A number other than 0 shows that the manager was found during the call above, so the pointer
    // is used without a test.
    const TweenManager& manager = *FindTweenManager();
    const TweenPreset* preset = manager.FindPreset(key);
    // A preset decides both the number of loops and their type; `count` matters only when the key
    // names none.
    manager.GetTween(tweenID)->SetLoops(preset ? preset->Loops : count,
                                        preset ? preset->LoopType : Tweens::LoopType::BackAndForth);
    return tweenID;
}

int TweenUtil::TweenDOScaleXToPosByInstance(InstanceId instance, float x, float time, const NullableString& key)
{
    // Only x is animated here, and the function for y is its twin, so the two can run on one
    // object at the same time. AddTween does not replace an object's earlier tween.
    return AddTimedTween(instance, time, key, [&](Transform& transform, float duration) {
        return Tweens::ScaleAxis(transform, Tweens::Axis::X, x, duration);
    });
}

int TweenUtil::TweenDOScaleYToPosByInstance(InstanceId instance, float y, float time, const NullableString& key)
{
    return AddTimedTween(instance, time, key, [&](Transform& transform, float duration) {
        return Tweens::ScaleAxis(transform, Tweens::Axis::Y, y, duration);
    });
}

void TweenUtil::TweenCallByTweenId(int tweenID, int flag, Tweens::Tween::Callback e)
{
    using enum Tweens::TweenEvent;
    // The order is part of the interface, because callers pass a position counted from 1: flag 3
    // picks events[2], which is Update. Moving an entry would change what existing flags mean.
    constexpr std::array events{Play, Rewind, Update, StepComplete, Complete};
    const TweenManager* manager = FindTweenManager();
    const std::shared_ptr<Tweens::Tween> tween = manager ? manager->GetTween(tweenID) : nullptr;
    // Flags outside 1 to 5 are ignored, as are numbers whose tween is unknown or already killed.
    if (tween && flag >= 1 && flag <= std::ssize(events))
        tween->SetCallback(events[flag - 1], std::move(e));
}

void TweenUtil::LoadCurveFromScene(const std::vector<std::string>& sceneObjectNames)
{
    if (TweenManager* manager = FindTweenManager())
        manager->LoadCurveFromScene(sceneObjectNames);
}

void TweenUtil::ClearCurveFromScene()
{
    if (TweenManager* manager = FindTweenManager())
        manager->ClearCurveFromScene();
}

} // namespace Trunel
