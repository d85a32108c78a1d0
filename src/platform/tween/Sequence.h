#pragma once

#include "platform/tween/Tween.h"

#include <vector>

namespace Trunel::Tweens {

/// Plays tweens on one time line, and lasts until the last of them ends. A member keeps its ease, loops and callbacks,
/// but follows the sequence's clock and is killed with it. A sequence whose members have all gone is killed too.
class Sequence final : public Tween {
public:
    /// An empty sequence with a linear ease.
    static std::shared_ptr<Sequence> Create();
    Sequence();

    // Each throws std::logic_error when the sequence or the tween has begun, has been killed or is in a sequence
    // already, and for a tween that loops for ever.
    void Insert(float time, const std::shared_ptr<Tween>& tween);
    /// Starts together with the tween added last.
    void Join(const std::shared_ptr<Tween>& tween);

private:
    struct Member {
        std::shared_ptr<Tween> Played;
        double Start;
        double End;
    };

    void Apply(double share, double laps) override;
    bool HasLostTarget() const override;
    void OnKilled() override;
    static void MoveMember(const Member& member, double time);

    /// By start time.
    std::vector<Member> m_Members;
    float m_LastStart = 0;
    double m_ShownTime = 0;
    int m_Depth = 1;
};

} // namespace Trunel::Tweens
