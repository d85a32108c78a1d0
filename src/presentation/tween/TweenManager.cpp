/*
 * Keeps two separate stores: running tweens by number, with a second map from object to number,
 * and ease presets by key. Register numbers a tween and files its record, and Unregister takes the
 * record out of both maps without killing it. Removal from this side unregisters first and then
 * kills through the record, which silences the record's own callback. A kill from elsewhere
 * arrives at OnTweenObjectKill, which only has to unregister.
 */
#include "presentation/tween/TweenManager.h"

#include "kernel/core/QoException.h"
#include "kernel/util/TextUtil.h"
#include "platform/engine/scene/SceneObject.h"

// Killing a sequence calls back to scripts, which may do anything to the registry. So a kill is always the last step.
namespace Trunel {

using Engine::InstanceId;
using Tweens::Tween;
using Tweens::TweenPreset;

int TweenManager::AddTween(const std::shared_ptr<Tween>& tween)
{
    return Register(0, tween);
}

int TweenManager::AddObjectTweenByID(InstanceId objectID, const std::shared_ptr<Tween>& tween)
{
    // Registering leaves the object map alone, so the next line still finds the earlier tween. If
    // the object had tween 4 and this one gets 5, then 4 is taken out, the object is pointed at 5,
    // and 4 is killed last. A null tween throws here, before the earlier one is touched.
    const int tweenID = Register(objectID, tween);
    const Pooled<TweenObject> replaced = Unregister(FindTweenID(objectID));
    // A tween that was already dead got a number but no record, and the object must not point to
    // it.
    if (m_TweenObjects.contains(tweenID))
        m_ObjectID2TweenID[objectID] = tweenID;
    if (replaced)
        replaced->Kill();
    return tweenID;
}

int TweenManager::AddObjectTween(const Engine::Object& object, const std::shared_ptr<Tween>& tween)
{
    return AddObjectTweenByID(object.GetInstanceID(), tween);
}

std::shared_ptr<Tween> TweenManager::GetTween(int tweenID) const
{
    const auto found = m_TweenObjects.find(tweenID);
    // A killed sequence stops its members before its owners hear of it, and a member's callbacks may look it up.
    return found == m_TweenObjects.end() || found->second->GetTween()->IsKilled() ? nullptr : found->second->GetTween();
}

std::shared_ptr<Tween> TweenManager::GetTweenByObjectID(InstanceId objectID) const
{
    return GetTween(FindTweenID(objectID));
}

std::shared_ptr<Tween> TweenManager::GetTweenByObject(const Engine::Object& object) const
{
    return GetTweenByObjectID(object.GetInstanceID());
}

void TweenManager::RemoveTweenByID(int tweenID)
{
    if (const Pooled<TweenObject> record = Unregister(tweenID))
        record->Kill();
}

void TweenManager::ClearAllTweens()
{
    m_ObjectID2TweenID.clear();
    // Both maps are empty before the first kill, so a tween that a callback adds meanwhile lands
    // in the new map and survives. Numbering goes on from where it was.
    const std::map<int, Pooled<TweenObject>> records = std::exchange(m_TweenObjects, {});
    for (const auto& [tweenID, record] : records)
        record->Kill();
}

void TweenManager::SetTimeScale(float timeScale)
{
    m_TimeScale = timeScale;
    for (const auto& [tweenID, record] : m_TweenObjects)
        record->GetTween()->SetTimeScale(timeScale);
}

void TweenManager::AddCurve(const std::string& key, TweenPreset& preset)
{
    if (!m_Curves.emplace(key, preset).second)
        throw QoException(
            TextUtil::Format("There is already a tween preset with the key \"{0}\".", Strings::Excerpt(key)));
}

void TweenManager::AddCurveFromScene(const std::string& sceneObjectName, TweenPreset& preset)
{
    // This comes first because it throws for a taken key. The key then stays unmarked, and
    // ClearCurveFromScene cannot remove the preset that somebody else added under it.
    AddCurve(sceneObjectName, preset);
    m_CurveKeysFromScene.insert(sceneObjectName);
}

void TweenManager::LoadCurveFromScene(const std::vector<std::string>& sceneObjectNames)
{
    for (const std::string& name : sceneObjectNames) {
        const Engine::SceneObject* object = Engine::SceneObject::Find(name);
        if (TweenPreset* preset = object ? object->GetComponent<TweenPreset>() : nullptr)
            AddCurveFromScene(name, *preset);
    }
}

void TweenManager::RemoveCurveFromScene(const std::string& sceneObjectName)
{
    RemoveCurve(sceneObjectName);
    m_CurveKeysFromScene.erase(sceneObjectName);
}

void TweenManager::ClearCurveFromScene()
{
    for (const std::string& key : std::exchange(m_CurveKeysFromScene, {}))
        RemoveCurve(key);
}

TweenPreset* TweenManager::GetCurveComponent(std::string_view key) const
{
    const auto found = m_Curves.find(key);
    return found == m_Curves.end() ? nullptr : found->second.Get();
}

std::optional<Engine::FloatCurve> TweenManager::GetCurve(std::string_view key) const
{
    const TweenPreset* preset = GetCurveComponent(key);
    // The caller gets a copy of the curve, which stays usable after the preset is gone.
    return preset ? std::optional(preset->EaseCurve) : std::nullopt;
}

float TweenManager::GetCurveDuration(std::string_view key) const
{
    const TweenPreset* preset = GetCurveComponent(key);
    return preset ? preset->Duration : 0;
}

const TweenPreset* TweenManager::FindPreset(const NullableString& key) const
{
    return Strings::IsNullOrEmpty(key) ? nullptr : GetCurveComponent(*key);
}

void TweenManager::OnTweenObjectKill(TweenObject& tweenObject)
{
    // The returned record is dropped without a kill, as its tween is already dead. The record
    // should not be used after this.
    Unregister(tweenObject.GetTweenID());
}

int TweenManager::Register(InstanceId objectID, const std::shared_ptr<Tween>& tween)
{
    if (!tween)
        throw QoException("Tween is invalid.");
    // Incrementing first makes 1 the first number, which leaves 0 free to mean that there is no
    // tween.
    const int tweenID = ++m_NextTweenID;
    // No kill would ever take such a record out again.
    if (tween->IsKilled())
        return tweenID;
    tween->SetTimeScale(m_TimeScale);
    m_TweenObjects[tweenID] =
        TweenObject::Create(tweenID, objectID, tween, m_Lifetime.Bind(this, &TweenManager::OnTweenObjectKill));
    return tweenID;
}

Pooled<TweenObject> TweenManager::Unregister(int tweenID)
{
    // For an unknown number, 0 included, the extracted node is empty and nothing changes.
    auto node = m_TweenObjects.extract(tweenID);
    if (!node)
        return nullptr;
    // The object's entry goes only if it still names this tween, so that a late removal cannot cut
    // off a successor. A tween without an object has the object id 0, for which the lookup
    // normally gives 0, and that matches no tween.
    if (FindTweenID(node.mapped()->GetObjectID()) == tweenID)
        m_ObjectID2TweenID.erase(node.mapped()->GetObjectID());
    return std::move(node.mapped());
}

int TweenManager::FindTweenID(InstanceId objectID) const
{
    const auto found = m_ObjectID2TweenID.find(objectID);
    return found == m_ObjectID2TweenID.end() ? 0 : found->second;
}

} // namespace Trunel
