#include "platform/lua/Binder.h"
#include "presentation/skeleton/SkeletonUtil.h"

namespace Trunel::Bindings {
namespace {

using Engine::InstanceId;
using Mixer = SkeletonEx::SkeletonMixSkinComponent;
using StateHandler = Lua::Delegate<void(const std::string&)>;
using KeyedHandler = Lua::Delegate<void(const std::string&, const std::string&)>;

void AddStateHandler(InstanceId id, int flag, const StateHandler& handler)
{
    SkeletonUtil::SetSkeletonAnimationEventByInstanceID(id, flag, handler, handler.GetFunction().GetIdentity());
}

void RemoveStateHandler(InstanceId id, int flag, const StateHandler& handler)
{
    SkeletonUtil::RemoveSkeletonAnimationEventByInstanceID(id, flag, handler.GetFunction().GetIdentity());
}

void AddKeyedHandler(InstanceId id, const KeyedHandler& handler)
{
    SkeletonUtil::SetSkeletonAnimationEventEventByInstanceID(id, handler, handler.GetFunction().GetIdentity());
}

void RemoveKeyedHandler(InstanceId id, const KeyedHandler& handler)
{
    SkeletonUtil::RemoveSkeletonAnimationEventEventByInstanceID(id, handler.GetFunction().GetIdentity());
}

void BindSkeletonLibrary(Lua::Module module)
{
    using Skeletons::SkeletonAnimation;
    module.Class<SkeletonAnimation, Engine::MeshRenderer>("SkeletonAnimation")
        .Property("TimeScale", &SkeletonAnimation::GetTimeScale, &SkeletonAnimation::SetTimeScale);
}

void BindSkeletonHelpers(Lua::Module module)
{
    module.Class<Mixer, Engine::Behaviour>("SkeletonMixSkinComponent")
        .Method("SetAutoOptimizeSkin", &Mixer::SetAutoOptimizeSkin)
        .Method("SetSkin", &Mixer::SetSkin)
        .Method("SetMixSkins", &Mixer::SetMixSkins)
        .Method("OptimizeSkin", &Mixer::OptimizeSkin)
        .Property("IsAutoOptimizeSkin", &Mixer::IsAutoOptimizeSkin)
        .Event("AnimationStateStartEvent", &Mixer::AnimationStateStartEvent)
        .Event("AnimationStateInterruptEvent", &Mixer::AnimationStateInterruptEvent)
        .Event("AnimationStateEndEvent", &Mixer::AnimationStateEndEvent)
        .Event("AnimationStateDisposeEvent", &Mixer::AnimationStateDisposeEvent)
        .Event("AnimationStateCompleteEvent", &Mixer::AnimationStateCompleteEvent)
        .Event("AnimationStateEventEvent", &Mixer::AnimationStateEventEvent);

    module.Static("SkeletonUtil")
        .Function("GetSkeletonWorldSizeAndPivot", &SkeletonUtil::GetSkeletonWorldSizeAndPivot)
        .Function("GetSkeletonLocalSizeAndPivot", &SkeletonUtil::GetSkeletonLocalSizeAndPivot)
        .Function("ChangeCustomMaterialOverride", &SkeletonUtil::ChangeCustomMaterialOverride)
        .Function("ChangeCustomMaterialOverrideByInstanceID", &SkeletonUtil::ChangeCustomMaterialOverrideByInstanceID)
        .Function("DeleteCustomMaterialOverride", &SkeletonUtil::DeleteCustomMaterialOverride)
        .Function("DeleteCustomMaterialOverrideByInstance", &SkeletonUtil::DeleteCustomMaterialOverrideByInstance)
        .Function("SetCustomMaterialFloatByInstanceID", &SkeletonUtil::SetCustomMaterialFloatByInstanceID)
        .Function("SetCustomMaterialBoolByInstanceID", &SkeletonUtil::SetCustomMaterialBoolByInstanceID)
        .Function("SetCustomMaterialColorByInstanceID", &SkeletonUtil::SetCustomMaterialColorByInstanceID)
        .Function("SetAnimationNameByInstanceID", &SkeletonUtil::SetAnimationNameByInstanceID)
        .Function("SetAnimationNameAndTraceByInstanceID", &SkeletonUtil::SetAnimationNameAndTraceByInstanceID)
        .Function("StopAnimationNameByInstanceID", &SkeletonUtil::StopAnimationNameByInstanceID)
        .Function("StopTraceAnimationNameByInstanceID", &SkeletonUtil::StopTraceAnimationNameByInstanceID)
        .Function("SetSkeletonAnimationRateByInstanceID", &SkeletonUtil::SetSkeletonAnimationRateByInstanceID)
        .Function("SetTraceAnimationRateByInstanceID", &SkeletonUtil::SetTraceAnimationRateByInstanceID)
        .Function("SetSkeletonAnimationOpacityByInstanceID", &SkeletonUtil::SetSkeletonAnimationOpacityByInstanceID)
        .Function("SetSkeletonReverseByInstanceID", &SkeletonUtil::SetSkeletonReverseByInstanceID)
        .Function("SetSkinByInstanceID", &SkeletonUtil::SetSkinByInstanceID)
        .Function("TryAddSkeletonMixSkinComponent", &SkeletonUtil::TryAddSkeletonMixSkinComponent)
        .Function("SetMixSkinByInstanceID", &SkeletonUtil::SetMixSkinByInstanceID)
        .Function("SetSceneObjectLayerByInstanceID", &SkeletonUtil::SetSceneObjectLayerByInstanceID)
        .Function("SetSkeletonSortLayerByInstanceID", &SkeletonUtil::SetSkeletonSortLayerByInstanceID)
        .Function("SetSkeletonSortingOrderByInstanceID", &SkeletonUtil::SetSkeletonSortingOrderByInstanceID)
        .Function("SetSkeletonAnimationEventByInstanceID", &AddStateHandler)
        .Function("RemoveSkeletonAnimationEventByInstanceID", &RemoveStateHandler)
        .Function("SetSkeletonAnimationEventEventByInstanceID", &AddKeyedHandler)
        .Function("RemoveSkeletonAnimationEventEventByInstanceID", &RemoveKeyedHandler);
}

} // namespace

void BindSkeleton(Lua::Api& api)
{
    BindSkeletonLibrary({api, "Engine"});
    BindSkeletonHelpers({api, "Trunel"});
}

} // namespace Trunel::Bindings
