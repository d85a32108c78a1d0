#pragma once

#include "platform/engine/scene/Component.h"
#include "platform/engine/scene/Fields.h"
#include "platform/tween/Tween.h"

namespace Trunel::Tweens {

/// The timing of a tween, written into a scene or template for tweens built in code to borrow.
class TweenPreset final : public Engine::Component {
public:
    float Duration = 1;
    Engine::FloatCurve EaseCurve{{{.Time = 0, .Value = 0}, {.Time = 1, .Value = 1}}};
    int Loops = 1;
    Tweens::LoopType LoopType = Tweens::LoopType::Restart;

    void Describe(Engine::Fields& fields) override
    {
        fields("Duration", Duration);
        fields("EaseCurve", EaseCurve);
        fields("Loops", Loops);
        fields("LoopType", LoopType);
    }
};

} // namespace Trunel::Tweens
