#include "presentation/tween/TweenObject.h"

#include "kernel/core/Callbacks.h"

namespace Trunel {

Pooled<TweenObject> TweenObject::Create(int tweenID, Engine::InstanceId objectID, std::shared_ptr<Tweens::Tween> tween,
                                        TweenObjectKillCallback onKill)
{
    Pooled<TweenObject> record = ReferencePool::Acquire<TweenObject>();
    // A kill callback set before registering goes; one that a script sets later runs beside the records' own. Each
    // registration has its own record, and each record hears of the kill.
    tween->SetCallback(Tweens::TweenEvent::Kill, nullptr);
    tween->AddOwnerKillCallback(record->GetLifetime().Bind(record.get(), &TweenObject::OnTweenKill));
    record->m_TweenID = tweenID;
    record->m_ObjectID = objectID;
    record->m_Tween = std::move(tween);
    record->m_TweenObjectKillCallback = std::move(onKill);
    return record;
}

void TweenObject::Kill()
{
    m_TweenObjectKillCallback = nullptr;
    if (m_Tween)
        m_Tween->Kill();
}

void TweenObject::OnTweenKill()
{
    CallOnce(m_TweenObjectKillCallback, *this);
}

} // namespace Trunel
