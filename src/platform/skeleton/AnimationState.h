#pragma once

#include "platform/base/Event.h"
#include "platform/skeleton/SkeletonData.h"

namespace Trunel::Skeletons {

enum class TrackEvent { Start, Interrupt, End, Dispose, Complete, Custom };

/// The bones, and the name of each slot's attachment.
struct Pose {
    std::vector<BonePose> Bones;
    std::vector<std::string> Attachments;
};

/// One playing of an animation.
struct TrackEntry {
    /// Null for the empty animation.
    const Animation* Clip = nullptr;
    bool IsLooping = false;
    bool IsReversed = false;
    float TimeScale = 1;
    double Time = 0;
    bool HasAdvanced = false;
};

/// Animations on numbered tracks. A higher track covers the bones and slots that it has keys for.
class AnimationState {
public:
    /// The kind, the animation's name, and a custom event's name. Raised once the tracks are in order again, so a
    /// handler may change them.
    Event<TrackEvent, const std::string&, const std::string&> Notified;

    // These two throw std::out_of_range for a negative track.
    /// The animation must outlive the state.
    void SetAnimation(int track, const Animation& animation, bool isLooping);
    /// Fades out what the track plays, and then leaves it empty.
    void SetEmptyAnimation(int track, float mixDuration);
    void SetEmptyAnimations(float mixDuration);

    /// Null for an empty track.
    TrackEntry* GetCurrent(int track);

    /// Time that is not positive and finite stands still.
    void Update(float seconds);
    /// `pose` starts as the setup pose of `data`.
    void Apply(const SkeletonData& data, Pose& pose) const;

private:
    struct Track {
        TrackEntry Current;
        /// What the empty animation is fading out.
        std::optional<TrackEntry> Fading;
        float Weight = 1;
        float FadeLeft = 0;
    };
    struct Notice {
        TrackEvent Kind;
        std::string AnimationName;
        std::string EventName;
    };

    void Replace(int index, const TrackEntry& entry, float mixDuration);
    void Advance(TrackEntry& entry, float seconds);
    void QueueKeyedEvents(const TrackEntry& entry, double after, double until);
    void Queue(TrackEvent kind, const TrackEntry& entry, std::string eventName = {});
    void Retire(const TrackEntry& entry);
    void Deliver();

    std::map<int, Track> m_Tracks;
    std::vector<Notice> m_Notices;
    bool m_IsDelivering = false;
};

} // namespace Trunel::Skeletons
