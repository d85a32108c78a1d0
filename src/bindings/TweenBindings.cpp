#include "bindings/Forwarded.h"
#include "platform/lua/Binder.h"
#include "platform/tween/Animate.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/TransformTweens.h"
#include "presentation/tween/TweenComponent.h"
#include "presentation/tween/TweenUtil.h"

namespace Trunel::Bindings {
namespace {

using namespace Tweens;

void BindTweenLibrary(Lua::Module module)
{
    module.Enum<Ease>("Ease", {{"Linear", Ease::Linear},
                               {"InQuad", Ease::InQuad},
                               {"OutQuad", Ease::OutQuad},
                               {"InOutQuad", Ease::InOutQuad}});
    module.Enum<LoopType>("LoopType", {{"Restart", LoopType::Restart},
                                       {"BackAndForth", LoopType::BackAndForth},
                                       {"Incremental", LoopType::Incremental}});
    module.Enum<TweenEvent>("TweenEvent", {{"Play", TweenEvent::Play},
                                           {"Rewind", TweenEvent::Rewind},
                                           {"Update", TweenEvent::Update},
                                           {"StepComplete", TweenEvent::StepComplete},
                                           {"Complete", TweenEvent::Complete},
                                           {"Kill", TweenEvent::Kill}});

    module.Class<TweenPreset, Engine::Component>("TweenPreset")
        .WritableField("Duration", &TweenPreset::Duration)
        .WritableField("EaseCurve", &TweenPreset::EaseCurve)
        .WritableField("Loops", &TweenPreset::Loops)
        .WritableField("LoopType", &TweenPreset::LoopType);

    module.Class<Tween>("Tween")
        .Constant("Forever", Tween::Forever)
        .Function("Move", &Tweens::Move)
        .Function("MoveLocal", &Tweens::MoveLocal)
        .Function("MoveLocalBy", &Tweens::MoveLocalBy)
        .Function("MoveAlong", &Tweens::MoveAlong, {10})
        .Function("RotateLocal", &Tweens::RotateLocal)
        .Function("SpinLocal", &Tweens::SpinLocal)
        .Function("Scale", &Tweens::Scale)
        .Function("AnimateFloat", &Tweens::AnimateFloat)
        .Property("Duration", &Tween::GetDuration)
        .Property("TimeScale", &Tween::GetTimeScale, &Tween::SetTimeScale)
        .Property("AutoKill", &Tween::IsAutoKill, &Tween::SetAutoKill)
        .Property("IsPlaying", &Tween::IsPlaying)
        .Property("IsComplete", &Tween::IsComplete)
        .Property("IsKilled", &Tween::IsKilled)
        .Method("SetEase", &Tween::SetEase)
        .Method("SetEaseCurve", &Tween::SetEaseCurve)
        .Method("SetLoops", &Tween::SetLoops)
        .Method("SetCallback", &Tween::SetCallback)
        .Method("Play", &Tween::Play)
        .Method("Pause", &Tween::Pause)
        .Method("Rewind", &Tween::Rewind)
        .Method("Kill", &Tween::Kill);
    module.Class<Sequence, Tween>("Sequence")
        .Constructor(&Sequence::Create)
        .Method("Insert", &Sequence::Insert)
        .Method("Join", &Sequence::Join);
}

template <auto Method>
constexpr auto OfManager = Forwarded<&TweenComponent::GetTweenManager, Method>;

void BindTweenRegistry(Lua::Module module)
{
    module.Class<TweenComponent, QoComponentBase>("TweenComponent")
        .Method("AddTween", OfManager<&TweenManager::AddTween>)
        .Method("AddObjectTween", OfManager<&TweenManager::AddObjectTween>)
        .Method("AddObjectTweenByID", OfManager<&TweenManager::AddObjectTweenByID>)
        .Method("RemoveObjectTween", OfManager<&TweenManager::RemoveObjectTween>)
        .Method("RemoveObjectTweenByID", OfManager<&TweenManager::RemoveObjectTweenByID>)
        .Method("RemoveTweenByID", OfManager<&TweenManager::RemoveTweenByID>)
        .Method("GetTween", OfManager<&TweenManager::GetTween>)
        .Method("GetTweenByObject", OfManager<&TweenManager::GetTweenByObject>)
        .Method("GetTweenByObjectID", OfManager<&TweenManager::GetTweenByObjectID>)
        .Method("ClearAllTweens", OfManager<&TweenManager::ClearAllTweens>)
        .Method("SetTimeScale", OfManager<&TweenManager::SetTimeScale>)
        .Method("GetTimeScale", OfManager<&TweenManager::GetTimeScale>)
        .Method("AddCurve", OfManager<&TweenManager::AddCurve>)
        .Method("AddCurveFromScene", OfManager<&TweenManager::AddCurveFromScene>)
        .Method("LoadCurveFromScene", OfManager<&TweenManager::LoadCurveFromScene>)
        .Method("RemoveCurve", OfManager<&TweenManager::RemoveCurve>)
        .Method("RemoveCurveFromScene", OfManager<&TweenManager::RemoveCurveFromScene>)
        .Method("ClearCurveFromScene", OfManager<&TweenManager::ClearCurveFromScene>)
        .Method("GetCurveComponent", OfManager<&TweenManager::GetCurveComponent>)
        .Method("GetCurve", OfManager<&TweenManager::GetCurve>)
        .Method("GetCurveDuration", OfManager<&TweenManager::GetCurveDuration>);

    module.Static("TweenUtil")
        .Function("TweenDOMoveToOtherSceneObjectInstanceByInstance",
                  &TweenUtil::TweenDOMoveToOtherSceneObjectInstanceByInstance)
        .Function("TweenDOMoveToPosByInstance", &TweenUtil::TweenDOMoveToPosByInstance)
        .Function("TweenDORotateByInstance", &TweenUtil::TweenDORotateByInstance)
        .Function("TweenDORotateMoveByInstance", &TweenUtil::TweenDORotateMoveByInstance)
        .Function("TweenDOCureMoveByInstance", &TweenUtil::TweenDOCureMoveByInstance)
        .Function("TweenDOShakeMoveByInstance", &TweenUtil::TweenDOShakeMoveByInstance)
        .Function("TweenDOScaleXToPosByInstance", &TweenUtil::TweenDOScaleXToPosByInstance)
        .Function("TweenDOScaleYToPosByInstance", &TweenUtil::TweenDOScaleYToPosByInstance)
        .Function("TweenCallByTweenId", &TweenUtil::TweenCallByTweenId)
        .Function("LoadCurveFromScene", &TweenUtil::LoadCurveFromScene)
        .Function("ClearCurveFromScene", &TweenUtil::ClearCurveFromScene);
}

} // namespace

void BindTween(Lua::Api& api)
{
    BindTweenLibrary({api, "Engine"});
    BindTweenRegistry({api, "Trunel"});
}

} // namespace Trunel::Bindings
