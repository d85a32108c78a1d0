/*
 * Joins several skins into one, can repack it into a single atlas, and passes the skeleton's track
 * events on to its own. The skin methods reach the skeleton through GetSkeletonAnimation, which
 * also subscribes Forward when it first finds one. m_Repacked holds the page and atlas of the last
 * repack until the next one or the component's end.
 */
#include "presentation/skeleton/SkeletonMixSkinComponent.h"

#include "platform/engine/scene/SceneObject.h"

#include <array>

namespace Trunel::SkeletonEx {

SkeletonMixSkinComponent::StateEvent* SkeletonMixSkinComponent::FindStateEvent(int flag)
{
    // The order is the numbering: 1 gives the start event, 5 the complete event, 6 null. Forward
    // relies on it matching the order of TrackEvent.
    const std::array events{&AnimationStateStartEvent, &AnimationStateInterruptEvent, &AnimationStateEndEvent,
                            &AnimationStateDisposeEvent, &AnimationStateCompleteEvent};
    return flag >= 1 && flag <= std::ssize(events) ? events[static_cast<std::size_t>(flag - 1)] : nullptr;
}

void SkeletonMixSkinComponent::SetSkin(std::string_view skinName)
{
    // With optimising on, even a single skin takes the mixing path, since that is where the
    // repacking happens.
    if (m_IsAutoOptimizeSkin)
        SetMixSkins(skinName, std::nullopt);
    else if (auto* skeleton = GetSkeletonAnimation(); skeleton && skeleton->GetData())
        skeleton->SetSkin(skeleton->GetData()->FindSkin(skinName));
}

void SkeletonMixSkinComponent::SetMixSkins(std::string_view baseSkinName, const SkinNames& mixSkinNames)
{
    auto* skeleton = GetSkeletonAnimation();
    if (!skeleton || !skeleton->GetData())
        return;
    // A fresh skin each time, so that the skins in the shared data are not added to.
    const auto mix = std::make_shared<Skeletons::Skin>(Skeletons::Skin{"MixSkin", {}});
    const auto add = [&](std::string_view name) {
        if (const auto skin = skeleton->GetData()->FindSkin(name))
            mix->Add(*skin);
    };
    add(baseSkinName);
    if (mixSkinNames)
        std::ranges::for_each(*mixSkinNames, add);
    // Must come before OptimizeSkin, which repacks the skin the skeleton is showing.
    skeleton->SetSkin(mix);
    if (m_IsAutoOptimizeSkin && skeleton->GetData()->Skins.size() >= 2)
        OptimizeSkin();
}

void SkeletonMixSkinComponent::OptimizeSkin()
{
    auto* skeleton = GetSkeletonAnimation();
    if (!skeleton || !skeleton->GetData() || !skeleton->GetSkin())
        return;
    // Works from the first atlas material, so the list must not be empty.
    auto repacked = Skeletons::Repack(*skeleton->GetSkin(), "RepackedSkin", *skeleton->GetData()->Materials.front());
    if (!repacked)
        return;
    // Only now: the last atlas may be the one that was just read.
    FreeRepacked();
    m_Repacked = std::move(*repacked);
    skeleton->SetSkin(m_Repacked.Result);
}

Skeletons::SkeletonAnimation* SkeletonMixSkinComponent::GetSkeletonAnimation()
{
    // Looks again on each call until a skeleton is found, so one added later is picked up.
    // Subscribing stays inside this branch, because a second subscription would raise every event
    // twice.
    if (!m_SkeletonAnimation) {
        m_SkeletonAnimation = GetSceneObject().GetComponent<Skeletons::SkeletonAnimation>();
        if (m_SkeletonAnimation) {
            m_SkeletonAnimation->GetState().Notified.Add(GetLifetime(),
                                                         std::bind_front(&SkeletonMixSkinComponent::Forward, this));
        }
    }
    return m_SkeletonAnimation.Get();
}

void SkeletonMixSkinComponent::OnDestroyed()
{
    // A skeleton that lives on keeps the atlas it shows, and frees it by letting go of the skin.
    if (m_SkeletonAnimation && m_SkeletonAnimation->GetSkin() == m_Repacked.Result &&
        !GetSceneObject().IsBeingDestroyed())
        m_Repacked = {};
    // After the reset above there is nothing left to destroy here.
    FreeRepacked();
}

void SkeletonMixSkinComponent::Forward(Skeletons::TrackEvent kind, const std::string& name, const std::string& param)
{
    // Kinds count from 0 and flags from 1, so kind 0 becomes flag 1. A kind past the fifth finds
    // no event and goes to the keyed one, the only one that gets the parameter.
    if (const StateEvent* event = FindStateEvent(static_cast<int>(kind) + 1))
        event->Raise(name);
    else
        AnimationStateEventEvent.Raise(name, param);
}

void SkeletonMixSkinComponent::FreeRepacked()
{
    Engine::DestroyImmediate(m_Repacked.Page.get());
    Engine::DestroyImmediate(m_Repacked.Atlas.get());
    // Dropped only after both calls above, which need the pointers. A later call then cannot
    // destroy the same objects again.
    m_Repacked = {};
}

} // namespace Trunel::SkeletonEx
