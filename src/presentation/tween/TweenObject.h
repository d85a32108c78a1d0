#pragma once

#include "kernel/pool/ReferencePool.h"
#include "platform/tween/Tween.h"

namespace Trunel {

class TweenObject;
using TweenObjectKillCallback = std::function<void(TweenObject& tweenObject)>;

/// The record of one registered tween.
class TweenObject final : public Poolable<TweenObject> {
public:
    /// Drops the tween's kill callback and hears of the kill as one of its owners. `onKill` hears of it unless the
    /// record has been released by then.
    static Pooled<TweenObject> Create(int tweenID, Engine::InstanceId objectID, std::shared_ptr<Tweens::Tween> tween,
                                      TweenObjectKillCallback onKill);

    int GetTweenID() const { return m_TweenID; }
    /// 0 for a tween without an object.
    Engine::InstanceId GetObjectID() const { return m_ObjectID; }
    const std::shared_ptr<Tweens::Tween>& GetTween() const { return m_Tween; }

    /// Stops the tween where it is, without calling `onKill`.
    void Kill();

private:
    void OnTweenKill();

    int m_TweenID = 0;
    Engine::InstanceId m_ObjectID = 0;
    std::shared_ptr<Tweens::Tween> m_Tween;
    TweenObjectKillCallback m_TweenObjectKillCallback;
};

} // namespace Trunel
