#pragma once

#include "platform/base/Strings.h"
#include "platform/tween/TweenPreset.h"
#include "presentation/tween/TweenObject.h"

#include <map>
#include <unordered_set>

namespace Trunel {

/// Numbers running tweens, so that scripts can find, retime and stop them, and keeps tween presets by key.
///
/// Ids start at 1 and are never reused. A tween stays registered until it is killed, by whomever. Lookups of what is
/// not there give null or 0, and removals do nothing.
class TweenManager {
public:
    TweenManager() = default;
    virtual ~TweenManager() = default;
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;

    // Registering drops the tween's kill callback and replaces its time scale, and throws QoException for null.
    int AddTween(const std::shared_ptr<Tweens::Tween>& tween);
    /// An object has one such tween at a time: the earlier one stops where it is.
    int AddObjectTweenByID(Engine::InstanceId objectID, const std::shared_ptr<Tweens::Tween>& tween);
    int AddObjectTween(const Engine::Object& object, const std::shared_ptr<Tweens::Tween>& tween);

    std::shared_ptr<Tweens::Tween> GetTween(int tweenID) const;
    std::shared_ptr<Tweens::Tween> GetTweenByObjectID(Engine::InstanceId objectID) const;
    std::shared_ptr<Tweens::Tween> GetTweenByObject(const Engine::Object& object) const;

    // Removing kills the tween without completing it.
    void RemoveTweenByID(int tweenID);
    void RemoveObjectTweenByID(Engine::InstanceId objectID) { RemoveTweenByID(FindTweenID(objectID)); }
    void RemoveObjectTween(const Engine::Object& object) { RemoveObjectTweenByID(object.GetInstanceID()); }
    void ClearAllTweens();

    float GetTimeScale() const { return m_TimeScale; }
    /// For the registered tweens and for those to come.
    void SetTimeScale(float timeScale);

    // Adding throws QoException for a key that is taken.
    void AddCurve(const std::string& key, Tweens::TweenPreset& preset);
    /// Such presets go together, by ClearCurveFromScene.
    void AddCurveFromScene(const std::string& sceneObjectName, Tweens::TweenPreset& preset);
    /// Adds the presets on the active scene objects of those names, and skips the names that have none.
    void LoadCurveFromScene(const std::vector<std::string>& sceneObjectNames);
    void RemoveCurve(const std::string& key) { m_Curves.erase(key); }
    void RemoveCurveFromScene(const std::string& sceneObjectName);
    void ClearCurveFromScene();

    /// Null also once the preset has been destroyed.
    Tweens::TweenPreset* GetCurveComponent(std::string_view key) const;
    std::optional<Engine::FloatCurve> GetCurve(std::string_view key) const;
    float GetCurveDuration(std::string_view key) const;
    /// For an optional key: null and empty name no preset.
    const Tweens::TweenPreset* FindPreset(const NullableString& key) const;

protected:
    /// A registered tween has been killed from outside.
    virtual void OnTweenObjectKill(TweenObject& tweenObject);

private:
    int Register(Engine::InstanceId objectID, const std::shared_ptr<Tweens::Tween>& tween);
    Pooled<TweenObject> Unregister(int tweenID);
    int FindTweenID(Engine::InstanceId objectID) const;

    StringMap<Engine::Handle<Tweens::TweenPreset>> m_Curves;
    std::unordered_set<std::string> m_CurveKeysFromScene;
    std::map<int, Pooled<TweenObject>> m_TweenObjects;
    std::unordered_map<Engine::InstanceId, int> m_ObjectID2TweenID;
    float m_TimeScale = 1;
    int m_NextTweenID = 0;
    Lifetime m_Lifetime;
};

} // namespace Trunel
