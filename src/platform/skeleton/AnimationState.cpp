/*
 * Plays animations on numbered tracks and mixes them into a pose. Replace swaps what a track
 * plays, Update moves time on and ends finished fades, and Apply writes to the pose without
 * changing the state. Changes are queued as notices, which Deliver hands out only after the tracks
 * have been dealt with, so a handler may call back into the object. An entry without a clip is the
 * empty animation: the old one fades out under it, and then the track is erased.
 */
#include "platform/skeleton/AnimationState.h"

#include "platform/engine/core/Console.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace Trunel::Skeletons {
namespace {

/// Handlers that keep answering one another go on in the next frame.
constexpr int MaxDeliveryRounds = 8;

// Negative, infinite and NaN amounts count as zero, so time never runs backwards.
double Elapsed(double seconds)
{
    return std::isfinite(seconds) && seconds > 0 ? seconds : 0;
}

BonePose Mix(const BonePose& from, const BonePose& to, float share)
{
    return {glm::mix(from.Position, to.Position, share), glm::mix(from.Rotation, to.Rotation, share),
            glm::mix(from.Scale, to.Scale, share)};
}

// Needs keys sorted by time. A key at exactly `time` counts as reached: with keys at 0, 1 and 2,
// time 1 gives the one at 2.
template <class T>
auto KeyAfter(const Timeline<T>& timeline, float time)
{
    return std::ranges::upper_bound(timeline.Keys, time, {}, &Timeline<T>::Key::Time);
}

BonePose Sample(const Timeline<BonePose>& timeline, float time)
{
    const auto next = KeyAfter(timeline, time);
    if (next == timeline.Keys.begin())
        return {};
    const auto& last = *std::prev(next);
    if (next == timeline.Keys.end())
        return last.Content;
    // The next key is strictly later than `time`, so the divisor is never zero. With keys at 1 and
    // 3, time 1.5 gives a share of 0.25.
    return Mix(last.Content, next->Content, (time - last.Time) / (next->Time - last.Time));
}

void ApplyEntry(const TrackEntry& entry, float weight, const SkeletonData& data, Pose& pose)
{
    if (!entry.Clip)
        return;
    const double duration = entry.Clip->Duration;
    // For a duration of 2, a time of 5 gives 1 when looping and 2 otherwise; reversed, these
    // become 1 and 0.
    const double played =
        entry.IsLooping && duration > 0 ? std::fmod(entry.Time, duration) : std::min(entry.Time, duration);
    const auto time = static_cast<float>(entry.IsReversed ? duration - played : played);
    for (const auto& timeline : entry.Clip->Bones) {
        const auto bone = static_cast<std::size_t>(timeline.Target);
        const BonePose& setup = data.Bones[bone].Setup;
        const BonePose key = Sample(timeline, time);
        const BonePose keyed{setup.Position + key.Position, setup.Rotation + key.Rotation, setup.Scale * key.Scale};
        pose.Bones[bone] = Mix(pose.Bones[bone], keyed, weight);
    }
    for (const auto& timeline : entry.Clip->Attachments) {
        // Attachments switch fully, whatever the weight; before the first key the pose keeps what
        // it has.
        if (const auto next = KeyAfter(timeline, time); next != timeline.Keys.begin())
            pose.Attachments[static_cast<std::size_t>(timeline.Target)] = std::prev(next)->Content;
    }
}

} // namespace

void AnimationState::SetAnimation(int track, const Animation& animation, bool isLooping)
{
    // The entry holds a pointer, so the animation has to outlive its time on the track.
    Replace(track, {.Clip = &animation, .IsLooping = isLooping}, 0);
    Deliver();
}

void AnimationState::SetEmptyAnimation(int track, float mixDuration)
{
    Replace(track, {}, mixDuration);
    Deliver();
}

void AnimationState::SetEmptyAnimations(float mixDuration)
{
    // Replace adds no track for a number that exists, so the walk stays valid. Handlers could add
    // some, hence the single delivery afterwards.
    for (const auto& [index, track] : m_Tracks)
        Replace(index, {}, mixDuration);
    Deliver();
}

TrackEntry* AnimationState::GetCurrent(int track)
{
    const auto found = m_Tracks.find(track);
    // The pointer must not be kept across Update, which may erase the track.
    return found == m_Tracks.end() ? nullptr : &found->second.Current;
}

void AnimationState::Replace(int index, const TrackEntry& entry, float mixDuration)
{
    if (index < 0)
        throw std::out_of_range("A track's number cannot be negative.");
    const auto [found, isNew] = m_Tracks.try_emplace(index);
    Track& track = found->second;
    const TrackEntry old = std::exchange(track.Current, entry);
    if (!isNew)
        Queue(TrackEvent::Interrupt, old);
    Queue(TrackEvent::Start, entry);

    track.FadeLeft = static_cast<float>(Elapsed(mixDuration));
    if (track.Fading && track.FadeLeft == 0)
        Retire(*std::exchange(track.Fading, std::nullopt));
    // A track that is already empty and still fading keeps its old animation and weight, and only
    // the time left starts anew: from weight 0.5 with 2 seconds, it is at 0.25 after one.
    if (old.Clip && track.FadeLeft > 0) {
        track.Fading = old;
        track.Weight = 1;
    } else if (!isNew) {
        Retire(old);
    }
}

void AnimationState::Update(float seconds)
{
    const auto step = static_cast<float>(Elapsed(seconds));
    for (auto at = m_Tracks.begin(); at != m_Tracks.end();) {
        Track& track = at->second;
        if (track.Current.Clip) {
            Advance(track.Current, step);
        } else if (track.Fading && step < track.FadeLeft) {
            track.Fading->Time += Elapsed(static_cast<double>(step) * track.Fading->TimeScale);
            // Scaling by the share of time that remains keeps the fade linear: from weight 1 with
            // 1 second left, two steps of 0.25 give 0.75 and then 0.5.
            track.Weight *= 1 - step / track.FadeLeft;
            track.FadeLeft -= step;
        } else {
            if (track.Fading)
                Retire(*track.Fading);
            Retire(track.Current);
            at = m_Tracks.erase(at);
            continue;
        }
        ++at;
    }
    Deliver();
}

void AnimationState::Advance(TrackEntry& entry, float seconds)
{
    const double duration = entry.Clip->Duration;
    const double before = entry.Time;
    const bool isFirst = !std::exchange(entry.HasAdvanced, true);
    const bool loops = entry.IsLooping && duration > 0;
    entry.Time += Elapsed(static_cast<double>(seconds) * entry.TimeScale);

    // The lower bound is exclusive, so -1 lets the first step report a key at time 0.
    QueueKeyedEvents(entry, isFirst ? -1 : before, entry.Time);
    // A clip that does not loop completes once, when it reaches its end. The first step is exempt
    // so that a clip of zero length completes too.
    if (entry.Time < duration || (before >= duration && !isFirst))
        return;
    // A step that spans several laps reports one.
    Queue(TrackEvent::Complete, entry);
    // With a duration of 2, going from 1.5 to 2.5 reports the keys after 1.5, then Complete, then
    // the keys from 0 to 0.5.
    if (loops) {
        entry.Time = std::fmod(entry.Time, duration);
        QueueKeyedEvents(entry, -1, entry.Time);
    }
}

void AnimationState::QueueKeyedEvents(const TrackEntry& entry, double after, double until)
{
    const auto& keys = entry.Clip->Events.Keys;
    for (std::size_t i = 0; i < keys.size(); ++i) {
        // Reversed keys are walked from the back so that their mirrored times rise: in a clip of 2
        // seconds, the key at 0.5 is due at 1.5.
        const auto& key = keys[entry.IsReversed ? keys.size() - 1 - i : i];
        const double time = entry.IsReversed ? entry.Clip->Duration - key.Time : key.Time;
        if (time > after && time <= until)
            Queue(TrackEvent::Custom, entry, key.Content);
    }
}

void AnimationState::Apply(const SkeletonData& data, Pose& pose) const
{
    for (const auto& [index, track] : m_Tracks) {
        // Mixes with what the pose already holds, so a fading animation gives way to the tracks
        // applied before it or to the pose passed in.
        if (track.Fading)
            ApplyEntry(*track.Fading, track.Weight, data, pose);
        ApplyEntry(track.Current, 1, data, pose);
    }
}

void AnimationState::Queue(TrackEvent kind, const TrackEntry& entry, std::string eventName)
{
    m_Notices.push_back({kind, entry.Clip ? entry.Clip->Name : "<empty>", std::move(eventName)});
}

void AnimationState::Retire(const TrackEntry& entry)
{
    Queue(TrackEvent::End, entry);
    Queue(TrackEvent::Dispose, entry);
}

void AnimationState::Deliver()
{
    // A handler that changes a track gets here again; its notices wait for the outer call's next
    // round.
    if (std::exchange(m_IsDelivering, true))
        return;
    for (int round = 0; round < MaxDeliveryRounds && !m_Notices.empty(); ++round) {
        // The batch is moved out first, because handlers may append to m_Notices during the walk.
        for (const Notice& notice : std::exchange(m_Notices, {}))
            Engine::Guarded([&] { Notified.Raise(notice.Kind, notice.AnimationName, notice.EventName); });
    }
    m_IsDelivering = false;
}

} // namespace Trunel::Skeletons
