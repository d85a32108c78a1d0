#pragma once

#include "platform/engine/core/Handle.h"
#include "platform/skeleton/SkeletonAnimation.h"

namespace Trunel::SkeletonEx {

/// Dresses the skeleton of its scene object in several skins at once, and tells scripts of its track events. Without
/// a skeleton it does nothing.
class SkeletonMixSkinComponent final : public Engine::Behaviour {
public:
    /// The animation's name.
    using StateEvent = Event<const std::string&>;
    using AnimationStateDelegate = StateEvent::Handler;
    /// The animation's name and the event's.
    using KeyedEvent = Event<const std::string&, const std::string&>;
    using AnimationEventStateDelegate = KeyedEvent::Handler;
    using SkinNames = std::optional<std::vector<std::string>>;

    StateEvent AnimationStateStartEvent;
    StateEvent AnimationStateInterruptEvent;
    StateEvent AnimationStateEndEvent;
    StateEvent AnimationStateDisposeEvent;
    StateEvent AnimationStateCompleteEvent;
    KeyedEvent AnimationStateEventEvent;

    /// One of the first five events, counted from 1. Null for any other number.
    StateEvent* FindStateEvent(int flag);

    bool IsAutoOptimizeSkin() const { return m_IsAutoOptimizeSkin; }
    void SetAutoOptimizeSkin(bool isAutoOptimizeSkin) { m_IsAutoOptimizeSkin = isAutoOptimizeSkin; }

    /// An unknown name shows no skin.
    void SetSkin(std::string_view skinName);
    /// Later skins win, and unknown ones add nothing.
    void SetMixSkins(std::string_view baseSkinName, const SkinNames& mixSkinNames);
    /// Repacks the shown skin into one atlas. One that does not fit stays as it is.
    void OptimizeSkin();

    Skeletons::SkeletonAnimation* GetSkeletonAnimation();

private:
    void OnCreate() override { GetSkeletonAnimation(); }
    void OnDestroyed() override;

    void Forward(Skeletons::TrackEvent kind, const std::string& name, const std::string& param);
    void FreeRepacked();

    Engine::Handle<Skeletons::SkeletonAnimation> m_SkeletonAnimation;
    bool m_IsAutoOptimizeSkin = false;
    Skeletons::RepackedSkin m_Repacked;
};

} // namespace Trunel::SkeletonEx
