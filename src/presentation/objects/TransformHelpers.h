/*
 * Turns the accessors of Transform into static functions over plain floats. Four private templates
 * do the work, each taking a pointer to the Transform method as its template argument, and the
 * public constants name their instances. ByInstanceID wraps such an instance into a form that
 * starts from an object's id. Nothing here holds state.
 */
#pragma once

#include "presentation/objects/HelperForms.h"

namespace Trunel {

/// EngineUtil's transform accessors. Values go in and out as separate floats, so that a script makes no table.
class TransformHelpers {
    using Transform = Engine::Transform;

    // Set is fixed at compile time, so each setter yields a function of its own whose address can
    // be a constant. The braces build whatever vector type the setter takes.
    template <auto Set>
    static void WriteVector(Transform& transform, float x, float y, float z)
    {
        (transform.*Set)({x, y, z});
    }
    template <auto Get>
    static Floats3 ReadVector(Transform& transform)
    {
        return ToFloats((transform.*Get)());
    }
    // Scripts pass x, y, z, w, but the constructor takes w first. No rotation arrives as 0, 0, 0,
    // 1 and becomes Quaternion(1, 0, 0, 0). The values are not normalised here.
    template <auto Set>
    static void WriteQuaternion(Transform& transform, float x, float y, float z, float w)
    {
        (transform.*Set)(Quaternion(w, x, y, z));
    }
    template <auto Get>
    static Floats4 ReadQuaternion(Transform& transform)
    {
        // Read once, so that all four numbers belong to the same rotation. They go out in the
        // order WriteQuaternion takes them in.
        const Quaternion rotation = (transform.*Get)();
        return {rotation.x, rotation.y, rotation.z, rotation.w};
    }

public:
    // These are constants, not functions. Each must stay constexpr and stand above its
    // ByInstanceID form, which uses it as a template argument.
    static constexpr auto SetPos = &WriteVector<&Transform::SetPosition>;
    static constexpr auto GetPos = &ReadVector<&Transform::GetPosition>;
    static constexpr auto SetPosByInstanceID = ByInstanceID<SetPos>;
    static constexpr auto GetPosByInstanceID = ByInstanceID<GetPos>;

    static constexpr auto SetLocalPos = &WriteVector<&Transform::SetLocalPosition>;
    static constexpr auto GetLocalPos = &ReadVector<&Transform::GetLocalPosition>;
    static constexpr auto SetLocalPosByInstanceID = ByInstanceID<SetLocalPos>;
    static constexpr auto GetLocalPosByInstanceID = ByInstanceID<GetLocalPos>;

    static constexpr auto SetRotation = &WriteQuaternion<&Transform::SetRotation>;
    static constexpr auto GetRotation = &ReadQuaternion<&Transform::GetRotation>;
    static constexpr auto SetRotationByInstanceID = ByInstanceID<SetRotation>;
    static constexpr auto GetRotationByInstanceID = ByInstanceID<GetRotation>;

    static constexpr auto SetLocalRotation = &WriteQuaternion<&Transform::SetLocalRotation>;
    static constexpr auto GetLocalRotation = &ReadQuaternion<&Transform::GetLocalRotation>;
    static constexpr auto SetLocalRotationByInstanceID = ByInstanceID<SetLocalRotation>;
    static constexpr auto GetLocalRotationByInstanceID = ByInstanceID<GetLocalRotation>;

    // Euler angles are three numbers, so they go through the vector templates and not the
    // quaternion ones.
    static constexpr auto SetRotationWithEuler = &WriteVector<&Transform::SetEulerAngles>;
    static constexpr auto GetRotationWithEuler = &ReadVector<&Transform::GetEulerAngles>;
    static constexpr auto SetRotationWithEulerByInstanceID = ByInstanceID<SetRotationWithEuler>;
    static constexpr auto GetRotationWithEulerByInstanceID = ByInstanceID<GetRotationWithEuler>;

    static constexpr auto SetLocalRotationWithEuler = &WriteVector<&Transform::SetLocalEulerAngles>;
    static constexpr auto GetLocalRotationWithEuler = &ReadVector<&Transform::GetLocalEulerAngles>;
    static constexpr auto SetLocalRotationWithEulerByInstanceID = ByInstanceID<SetLocalRotationWithEuler>;
    static constexpr auto GetLocalRotationWithEulerByInstanceID = ByInstanceID<GetLocalRotationWithEuler>;

    // Scale comes only in the local form, unlike position and rotation.
    static constexpr auto SetLocalScale = &WriteVector<&Transform::SetLocalScale>;
    static constexpr auto GetLocalScale = &ReadVector<&Transform::GetLocalScale>;
    static constexpr auto SetLocalScaleByInstanceID = ByInstanceID<SetLocalScale>;
    static constexpr auto GetLocalScaleByInstanceID = ByInstanceID<GetLocalScale>;

    // Despite the names, these call SetUp and GetUp, not a position accessor. They exist only by
    // id, so the templates are named directly.
    static constexpr auto SetUpPositionByInstanceID = ByInstanceID<&WriteVector<&Transform::SetUp>>;
    static constexpr auto GetUpPositionByInstanceID = ByInstanceID<&ReadVector<&Transform::GetUp>>;
};

} // namespace Trunel
