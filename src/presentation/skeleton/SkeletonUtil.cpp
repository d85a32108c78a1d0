/*
 * Drives skeletons, their materials and their skin mixer for callers that mostly hold just an
 * instance id. A typical call resolves the id to an object, finds the component on it and passes
 * on a single change; if either is missing, it ends quietly. Nothing is kept here: the state lives
 * in the skeleton and the mixer. Custom materials need an order of calls:
 * ChangeCustomMaterialOverride makes the copies, the setters write to them, and the delete calls
 * destroy them.
 */
#include "presentation/skeleton/SkeletonUtil.h"

#include "presentation/objects/EngineUtil.h"

namespace Trunel {

using Skeletons::SkeletonAnimation;

namespace {

// Null stands both for an unknown object and for a missing component, so callers have one pointer
// to test.
template <class T>
T* FindOnFigure(Engine::InstanceId id)
{
    const Engine::SceneObject* object = EngineUtil::GetSceneObjectByInstanceID(id);
    return object ? object->GetComponent<T>() : nullptr;
}

// Gives the entry that is current at the time of the call. Null also covers a track that has none.
Skeletons::TrackEntry* FindTrackEntry(Engine::InstanceId id, int track)
{
    auto* skeleton = FindOnFigure<SkeletonAnimation>(id);
    return skeleton ? skeleton->GetState().GetCurrent(track) : nullptr;
}

SkeletonUtil::Mixer::StateEvent* FindMixerEvent(Engine::InstanceId id, int flag)
{
    auto* mixer = FindOnFigure<SkeletonUtil::Mixer>(id);
    return mixer ? mixer->FindStateEvent(flag) : nullptr;
}

// Reaches only the skeleton's own copies, never the source materials. Before
// ChangeCustomMaterialOverride has made any, the loop has nothing to visit.
template <class Change>
void ForEachSubstitute(Engine::InstanceId id, Change change)
{
    if (auto* skeleton = FindOnFigure<SkeletonAnimation>(id)) {
        for (const auto& [source, copy] : skeleton->GetSubstitutes())
            change(*copy);
    }
}

} // namespace

SkeletonUtil::SizeAndPivot SkeletonUtil::GetSkeletonWorldSizeAndPivot(Object object)
{
    const auto* skeleton = object ? object->GetComponent<SkeletonAnimation>() : nullptr;
    if (!skeleton || !skeleton->GetData())
        return {};
    const Rect bounds = skeleton->GetData()->Bounds;
    // Bounds without width or height give a pivot of 0 instead of a division by zero.
    const auto share = [](float part, float whole) { return whole == 0 ? 0 : part / whole; };
    // With x -50, y -20, width 200 and height 100, the pivot is 50 / 200 = 0.25 from the left and
    // (100 - 20) / 100 = 0.8 from the top.
    return {bounds.width, bounds.height, share(-bounds.x, bounds.width),
            share(bounds.height + bounds.y, bounds.height)};
}

SkeletonUtil::SizeAndPivot SkeletonUtil::GetSkeletonLocalSizeAndPivot(Object object)
{
    // The call below copes with a null object, but the transform further down does not.
    if (!object)
        return {};
    const auto [width, height, pivotX, pivotY] = GetSkeletonWorldSizeAndPivot(object);
    const Vector3 scale = object->GetTransform().GetLocalScale() / Skeletons::SkeletonData::PixelsPerUnit;
    // Only the size is scaled. The pivots are shares of it, so they hold at any scale. A mirrored
    // object, with a negative scale, gets a negative size.
    return {width * scale.x, height * scale.y, pivotX, pivotY};
}

void SkeletonUtil::ChangeCustomMaterialOverride(Object object, float stencilComp)
{
    auto* skeleton = object ? object->GetComponent<SkeletonAnimation>() : nullptr;
    if (!skeleton || !skeleton->GetData())
        return;
    for (const auto& source : skeleton->GetData()->Materials) {
        // A destroyed source cannot be cloned, so it keeps whatever entry it has.
        if (source->IsDestroyed())
            continue;
        // Cloned from the source and not from the previous copy, so floats and colours set on that
        // copy are lost when this runs again.
        const auto copy = source->Clone();
        if (stencilComp >= 0 && copy->HasProperty("_StencilComp"))
            copy->SetFloat("_StencilComp", stencilComp);
        // The new copy is in the map before the old one is destroyed, so the skeleton is not left
        // with a dead material. For a source seen for the first time, the map makes an empty entry
        // and the old value is null.
        Engine::DestroyImmediate(std::exchange(skeleton->GetSubstitutes()[source], copy).get());
    }
}

void SkeletonUtil::ChangeCustomMaterialOverrideByInstanceID(InstanceId id, float stencilComp)
{
    ChangeCustomMaterialOverride(Engine::SceneObject::FromInstanceID(id), stencilComp);
}

void SkeletonUtil::DeleteCustomMaterialOverride(Object object)
{
    if (object)
        DeleteCustomMaterialOverrideByInstance(object->GetInstanceID());
}

void SkeletonUtil::DeleteCustomMaterialOverrideByInstance(InstanceId id)
{
    if (auto* skeleton = FindOnFigure<SkeletonAnimation>(id)) {
        // The exchange empties the skeleton's map first, so it no longer refers to the copies
        // while they are destroyed. The loop runs over the old map, which lives until the loop
        // ends.
        for (const auto& [source, copy] : std::exchange(skeleton->GetSubstitutes(), {}))
            Engine::DestroyImmediate(copy.get());
    }
}

void SkeletonUtil::SetCustomMaterialFloatByInstanceID(InstanceId id, std::string_view key, float value)
{
    ForEachSubstitute(id, [&](Engine::Material& material) { material.SetFloat(key, value); });
}

void SkeletonUtil::SetCustomMaterialBoolByInstanceID(InstanceId id, std::string_view key, int isOpen)
{
    // Stricter than the flags elsewhere, where any number but 1 counts as off: here 2 or -1 leaves
    // the material untouched.
    if (isOpen == 0 || isOpen == 1)
        SetCustomMaterialFloatByInstanceID(id, key, static_cast<float>(isOpen));
}

void SkeletonUtil::SetCustomMaterialColorByInstanceID(InstanceId id, std::string_view key, float r, float g, float b,
                                                      float a)
{
    ForEachSubstitute(id, [&](Engine::Material& material) { material.SetColor(key, {r, g, b, a}); });
}

void SkeletonUtil::SetAnimationNameByInstanceID(InstanceId id, std::string_view animName, int flag)
{
    SetAnimationNameAndTraceByInstanceID(id, 0, animName, flag);
}

void SkeletonUtil::SetAnimationNameAndTraceByInstanceID(InstanceId id, int track, std::string_view animName, int flag)
{
    if (auto* skeleton = FindOnFigure<SkeletonAnimation>(id))
        skeleton->Play(track, animName, flag == 1);
}

// Stopping puts empty animations on all tracks, while the form below does so for one track. The
// end time is passed on unchanged.
void SkeletonUtil::StopAnimationNameByInstanceID(InstanceId id, float endTime)
{
    if (auto* skeleton = FindOnFigure<SkeletonAnimation>(id))
        skeleton->GetState().SetEmptyAnimations(endTime);
}

void SkeletonUtil::StopTraceAnimationNameByInstanceID(InstanceId id, int track, float endTime)
{
    if (auto* skeleton = FindOnFigure<SkeletonAnimation>(id))
        skeleton->GetState().SetEmptyAnimation(track, endTime);
}

void SkeletonUtil::SetSkeletonAnimationRateByInstanceID(InstanceId id, float rate)
{
    if (auto* skeleton = FindOnFigure<SkeletonAnimation>(id))
        skeleton->SetTimeScale(rate);
}

// Changes only the current entry of one track, where SetSkeletonAnimationRateByInstanceID sets the
// rate of the whole skeleton.
void SkeletonUtil::SetTraceAnimationRateByInstanceID(InstanceId id, int track, float rate)
{
    if (auto* entry = FindTrackEntry(id, track))
        entry->TimeScale = rate;
}

void SkeletonUtil::SetSkeletonAnimationOpacityByInstanceID(InstanceId id, float opacity)
{
    if (auto* skeleton = FindOnFigure<SkeletonAnimation>(id))
        skeleton->SetOpacity(opacity);
}

// Changes an entry that must already be there, so start the animation first. On an empty track the
// call does nothing.
void SkeletonUtil::SetSkeletonReverseByInstanceID(InstanceId id, int flag)
{
    if (auto* entry = FindTrackEntry(id, 0))
        entry->IsReversed = flag == 1;
}

void SkeletonUtil::SetSkinByInstanceID(InstanceId id, std::string_view skin)
{
    // Adding gives nothing back, so the mixer is looked up afterwards. The lookup can still fail,
    // as when the id belongs to no object.
    TryAddSkeletonMixSkinComponent(id);
    if (auto* mixer = FindOnFigure<Mixer>(id))
        mixer->SetSkin(skin);
}

void SkeletonUtil::TryAddSkeletonMixSkinComponent(InstanceId id)
{
    EngineUtil::GetOrAddComponentByInstanceID(id, &Engine::TypeOf<Mixer>());
}

void SkeletonUtil::SetMixSkinByInstanceID(InstanceId id, std::string_view baseSkin,
                                          const Mixer::SkinNames& mixSkinNames)
{
    // Unlike SetSkinByInstanceID, this does not add a mixer. Without an earlier
    // TryAddSkeletonMixSkinComponent or SetSkinByInstanceID, the skins are ignored.
    if (auto* mixer = FindOnFigure<Mixer>(id))
        mixer->SetMixSkins(baseSkin, mixSkinNames);
}

void SkeletonUtil::SetSceneObjectLayerByInstanceID(InstanceId id, int layer)
{
    EngineUtil::SetSceneObjectLayerByInstanceID(id, layer);
}

void SkeletonUtil::SetSkeletonSortLayerByInstanceID(InstanceId id, std::string_view layerName)
{
    // Sorting belongs to the mesh renderer on the same object, not to the skeleton component.
    if (auto* renderer = FindOnFigure<Engine::MeshRenderer>(id))
        renderer->SetSortingLayerName(layerName);
}

void SkeletonUtil::SetSkeletonSortingOrderByInstanceID(InstanceId id, int order)
{
    if (auto* renderer = FindOnFigure<Engine::MeshRenderer>(id))
        renderer->SetSortingOrder(order);
}

void SkeletonUtil::SetSkeletonAnimationEventByInstanceID(InstanceId id, int flag, Mixer::AnimationStateDelegate handler,
                                                         const void* key)
{
    // A flag outside 1 to 5 finds no event, and the handler is dropped without notice.
    if (auto* event = FindMixerEvent(id, flag))
        event->Add(std::move(handler), key);
}

void SkeletonUtil::RemoveSkeletonAnimationEventByInstanceID(InstanceId id, int flag, const void* key)
{
    // Needs the same flag and key that the handler was added with.
    if (auto* event = FindMixerEvent(id, flag))
        event->Remove(key);
}

// This event has its own pair of methods because its handlers take two strings, so FindStateEvent
// cannot return it.
void SkeletonUtil::SetSkeletonAnimationEventEventByInstanceID(InstanceId id, Mixer::AnimationEventStateDelegate handler,
                                                              const void* key)
{
    if (auto* mixer = FindOnFigure<Mixer>(id))
        mixer->AnimationStateEventEvent.Add(std::move(handler), key);
}

void SkeletonUtil::RemoveSkeletonAnimationEventEventByInstanceID(InstanceId id, const void* key)
{
    if (auto* mixer = FindOnFigure<Mixer>(id))
        mixer->AnimationStateEventEvent.Remove(key);
}

} // namespace Trunel
