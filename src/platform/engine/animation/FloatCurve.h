#pragma once

#include "platform/base/Math.h"

#include <optional>
#include <vector>

namespace Trunel::Engine {

class Fields;

/// A value over time, drawn through keys with cubic pieces.
class FloatCurve {
public:
    struct Key {
        float Time = 0;
        float Value = 0;
        // A side without a slope aims straight at the neighbouring key.
        std::optional<float> InSlope;
        std::optional<float> OutSlope;

        void Describe(Fields& fields);
    };

    FloatCurve() = default;
    /// In any order. Throws std::invalid_argument for a time that is not finite.
    explicit FloatCurve(std::vector<Key> keys);
    /// Straight lines through points whose x is the time.
    static FloatCurve Through(const std::vector<Vector2>& points);

    /// Level before the first key and after the last; 0 without keys.
    float Evaluate(float time) const;

    void Describe(Fields& fields);

private:
    std::vector<Key> m_Keys;
};

} // namespace Trunel::Engine
