#pragma once

#include "platform/engine/scene/SceneObject.h"
#include "presentation/skeleton/SkeletonMixSkinComponent.h"

#include <tuple>

namespace Trunel {

/// How scripts drive skeletons. Without the object or the component, each does nothing or yields zeros.
class SkeletonUtil {
public:
    using InstanceId = Engine::InstanceId;
    using Object = Engine::Handle<Engine::SceneObject>;
    using Mixer = SkeletonEx::SkeletonMixSkinComponent;
    /// Width, height, and the pivot's x and y.
    using SizeAndPivot = std::tuple<float, float, float, float>;

    /// In the skeleton's pixels. The pivot is the origin's share of the size from the left and from the top.
    static SizeAndPivot GetSkeletonWorldSizeAndPivot(Object object);
    /// In the units of the object's parent.
    static SizeAndPivot GetSkeletonLocalSizeAndPivot(Object object);

    /// Gives the skeleton its own copies of its atlas materials. A negative comparison leaves theirs as it is.
    static void ChangeCustomMaterialOverride(Object object, float stencilComp);
    static void ChangeCustomMaterialOverrideByInstanceID(InstanceId id, float stencilComp);
    static void DeleteCustomMaterialOverride(Object object);
    static void DeleteCustomMaterialOverrideByInstance(InstanceId id);
    static void SetCustomMaterialFloatByInstanceID(InstanceId id, std::string_view key, float value);
    /// A keyword is a number property that is 0 or 1. Any other `isOpen` does nothing.
    static void SetCustomMaterialBoolByInstanceID(InstanceId id, std::string_view key, int isOpen);
    static void SetCustomMaterialColorByInstanceID(InstanceId id, std::string_view key, float r, float g, float b,
                                                   float a);

    /// On track 0. A flag of 1 loops.
    static void SetAnimationNameByInstanceID(InstanceId id, std::string_view animName, int flag);
    static void SetAnimationNameAndTraceByInstanceID(InstanceId id, int track, std::string_view animName, int flag);
    static void StopAnimationNameByInstanceID(InstanceId id, float endTime);
    static void StopTraceAnimationNameByInstanceID(InstanceId id, int track, float endTime);
    static void SetSkeletonAnimationRateByInstanceID(InstanceId id, float rate);
    static void SetTraceAnimationRateByInstanceID(InstanceId id, int track, float rate);
    static void SetSkeletonAnimationOpacityByInstanceID(InstanceId id, float opacity);
    /// Of track 0. A flag of 1 plays backwards.
    static void SetSkeletonReverseByInstanceID(InstanceId id, int flag);

    /// Adds the mixer when there is none.
    static void SetSkinByInstanceID(InstanceId id, std::string_view skin);
    static void TryAddSkeletonMixSkinComponent(InstanceId id);
    static void SetMixSkinByInstanceID(InstanceId id, std::string_view baseSkin, const Mixer::SkinNames& mixSkinNames);

    static void SetSceneObjectLayerByInstanceID(InstanceId id, int layer);
    static void SetSkeletonSortLayerByInstanceID(InstanceId id, std::string_view layerName);
    static void SetSkeletonSortingOrderByInstanceID(InstanceId id, int order);

    // `flag` is as for FindStateEvent, and `key` identifies the handler. The mixer must be there already.
    static void SetSkeletonAnimationEventByInstanceID(InstanceId id, int flag, Mixer::AnimationStateDelegate handler,
                                                      const void* key);
    static void RemoveSkeletonAnimationEventByInstanceID(InstanceId id, int flag, const void* key);
    static void SetSkeletonAnimationEventEventByInstanceID(InstanceId id, Mixer::AnimationEventStateDelegate handler,
                                                           const void* key);
    static void RemoveSkeletonAnimationEventEventByInstanceID(InstanceId id, const void* key);
};

} // namespace Trunel
