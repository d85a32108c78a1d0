#pragma once

#include "presentation/objects/HelperForms.h"

namespace Trunel {

/// EngineUtil's ways to make, name, activate, attach, constrain and destroy scene objects. A null parent is the root.
class HierarchyHelpers {
    using InstanceId = Engine::InstanceId;
    using SceneObject = Engine::SceneObject;
    using Transform = Engine::Transform;

public:
    /// The clone keeps the local scale of the original under any parent.
    static SceneObject& Instantiate(const SceneObject& original, Transform* parent, Vector3 localPosition,
                                    Quaternion localRotation);
    static InstanceId InstantiateReturnInstanceID(const SceneObject& original, Transform* parent, Vector3 localPosition,
                                                  Quaternion localRotation);
    static SceneObject& InstantiateDefault(const SceneObject& original, Transform* parent);
    static InstanceId InstantiateDefaultReturnInstanceID(const SceneObject& original, Transform* parent);

    static SceneObject& CreateSceneObject(std::string name, Transform* parent);
    static InstanceId CreateSceneObjectReturnInstanceID(std::string name, Transform* parent);
    /// Makes nothing, and gives 0, when the parent is missing.
    static InstanceId CreateSceneObjectInTransform(InstanceId parentID, std::string name);
    /// At the end of the frame.
    static void DestroyLuaSceneObject(InstanceId id);

    static std::tuple<int, SceneObject*> GetLuaSceneObjectByInstanceID(InstanceId id);
    static std::tuple<int, Transform*> GetLuaTransformByInstanceID(InstanceId id);
    /// The world scale for type 1, else the local one. (1, 1, 1) for a missing object.
    static Floats3 GetLuaTransformScaleByInstanceID(InstanceId id, int type);

    // The object's own flag, which only 1 sets.
    static void SetActiveByInstanceID(InstanceId id, int active);
    static int GetActiveByInstanceID(InstanceId id);
    static void SetSceneObjectNameByInstanceID(InstanceId id, std::string name);
    static std::string GetSceneObjectNameByInstanceID(InstanceId id);
    /// The object alone, not its children.
    static constexpr auto SetSceneObjectLayerByInstanceID = ByInstanceID<&SceneObject::SetLayer>;
    static int GetSceneObjectLayerByInstanceID(InstanceId id);
    static int CompareTagByInstanceID(InstanceId id, std::string_view tag);

    /// Puts the object on the parent's origin, unturned, and keeps its local scale.
    static void SetSceneObjectParent(SceneObject& object, Transform* parent);
    static constexpr auto SetSceneObjectParentByInstanceID = ByInstanceID<&SetSceneObjectParent>;
    /// Changes nothing when the parent is missing.
    static void SetSceneObjectParentByInstanceIDWithInstanceID(InstanceId id, InstanceId parentID);
    /// Keeps the object's place in the world.
    static void RemoveSceneObjectParent(SceneObject& object);
    static constexpr auto RemoveSceneObjectParentByInstanceID = ByInstanceID<&RemoveSceneObjectParent>;

    // Setting makes the object follow that one source, and is false without a source. Removing leaves the component.
    static bool SetParentConstraintSource(SceneObject& object, Engine::Handle<SceneObject> source,
                                          Vector3 translationOffset, Vector3 rotationOffset);
    static bool SetParentConstraintSourceByInstanceID(InstanceId id, InstanceId sourceID, Vector3 translationOffset,
                                                      Vector3 rotationOffset);
    static void RemoveParentConstraintSource(SceneObject& object);
    static constexpr auto RemoveParentConstraintSourceByInstanceID = ByInstanceID<&RemoveParentConstraintSource>;

    static bool SetPositionConstraintSource(SceneObject& object, Engine::Handle<SceneObject> source,
                                            Vector3 translationOffset);
    static bool SetPositionConstraintSourceByInstanceID(InstanceId id, InstanceId sourceID, float x, float y, float z);
    static void RemocePositionConstraintSource(SceneObject& object);
    static constexpr auto RemocePositionConstraintSourceByInstanceID = ByInstanceID<&RemocePositionConstraintSource>;
};

} // namespace Trunel
