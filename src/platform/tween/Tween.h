#pragma once

#include "platform/engine/animation/FloatCurve.h"
#include "platform/engine/core/Handle.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace Trunel::Tweens {

enum class Ease : std::uint8_t { Linear, InQuad, OutQuad, InOutQuad };

enum class LoopType : std::uint8_t {
    Restart,
    BackAndForth,
    /// Each loop goes on from where the last one ended.
    Incremental,
};

/// When a tween calls back. Within one step they come in this order.
enum class TweenEvent : std::uint8_t {
    /// At the first step after the tween was made, or resumed.
    Play,
    Rewind,
    Update,
    /// At the end of each loop.
    StepComplete,
    Complete,
    Kill,
};

/// A change over time. It plays from the moment it is made, in scaled time, and the engine holds it until it is
/// killed: by Kill, by completing with auto-kill on, or by the destruction of its target.
///
/// A callback may do anything to its own tween or to others. What it throws goes to the console.
class Tween {
public:
    using Callback = std::function<void()>;
    static constexpr int Forever = -1;

    virtual ~Tween() = default;
    Tween(const Tween&) = delete;
    Tween& operator=(const Tween&) = delete;

    /// Of one loop.
    float GetDuration() const { return static_cast<float>(m_Duration); }

    /// Ease::OutQuad until one is set.
    void SetEase(Ease ease);
    /// Maps the time of a loop, 0 to 1, onto the share of the way. The tween ends wherever the curve does.
    void SetEaseCurve(const Engine::FloatCurve& curve);
    /// A negative count loops for ever, and 0 counts as 1. Throws std::logic_error once the tween is in a sequence.
    void SetLoops(int count, LoopType type);

    float GetTimeScale() const { return m_TimeScale; }
    /// The tween stands still at a scale of 0 or less.
    void SetTimeScale(float scale) { m_TimeScale = scale; }
    bool IsAutoKill() const { return m_IsAutoKill; }
    void SetAutoKill(bool isAutoKill) { m_IsAutoKill = isAutoKill; }

    /// Replaces the earlier callback for that event.
    void SetCallback(TweenEvent event, Callback callback);
    /// For whoever keeps the tween on the books, such as a registry: heard at the kill, before the kill callback, and
    /// never replaced by SetCallback. Each owner that adds one is heard, in the order they came.
    void AddOwnerKillCallback(Callback callback);

    bool IsPlaying() const { return !m_IsKilled && !m_IsPaused && !m_IsComplete; }
    bool IsComplete() const { return m_IsComplete; }
    bool IsKilled() const { return m_IsKilled; }

    void Play() { m_IsPaused = false; }
    void Pause();
    /// Goes back to the start and pauses there.
    void Rewind();
    /// Stops the tween where it is, for good. Only the kill callback runs, before this returns.
    void Kill();

protected:
    /// A duration that is not positive completes the tween at its first step.
    explicit Tween(float duration, Engine::Object* target = nullptr);

    /// Reads the start values. Called at the first step, so that a tween in a sequence starts from what came before.
    virtual void Begin() {}
    /// Shows the eased share of the way. `laps` counts the incremental loops that lie behind.
    virtual void Apply(double share, double laps) = 0;
    virtual bool HasLostTarget() const { return m_Target.GetId() != 0 && !m_Target; }
    virtual void OnKilled() {}

private:
    friend class Scheduler;
    friend class Sequence;

    static constexpr std::size_t EventCount = static_cast<std::size_t>(TweenEvent::Kill) + 1;
    struct Callbacks {
        // Shared, so that a callback outlives being replaced while it runs.
        std::array<std::shared_ptr<const Callback>, EventCount> OfEvent;
        std::vector<Callback> OfOwners;
    };

    void Advance(float seconds);
    void MoveTo(double position);
    void Show(double loop, double time);
    double GetEased(double time) const;
    double GetTotalDuration() const;
    bool Notify(TweenEvent event);
    void NotifyOwners();
    Callbacks& GetCallbacks();

    // What every step reads comes first.
    double m_Position = 0;
    double m_Duration;
    double m_FinishedLoops = 0;
    Engine::Handle<Engine::Object> m_Target;
    float m_TimeScale = 1;
    int m_Loops = 1;
    /// Changes whenever the tween is rewound or killed, which cuts short the step that is calling back.
    std::uint32_t m_Run = 0;
    Ease m_Ease = Ease::OutQuad;
    LoopType m_LoopType = LoopType::Restart;
    bool m_IsAutoKill = true;
    bool m_IsBegun = false;
    bool m_IsPlayAnnounced = false;
    bool m_IsPaused = false;
    bool m_IsComplete = false;
    bool m_IsKilled = false;
    bool m_IsInSequence = false;
    /// A bit for each event that has a callback.
    std::uint8_t m_Heard = 0;
    std::unique_ptr<const Engine::FloatCurve> m_EaseCurve;
    std::unique_ptr<Callbacks> m_Callbacks;
};

} // namespace Trunel::Tweens
