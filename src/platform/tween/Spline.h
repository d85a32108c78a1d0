#pragma once

#include "platform/base/Math.h"

#include <vector>

namespace Trunel::Tweens {

/// The Catmull-Rom spline through a list of points, addressed by length.
class Spline {
public:
    /// Measures each piece by `resolution` chords. Throws std::invalid_argument for fewer than two points.
    Spline(std::vector<Vector3> points, int resolution);

    /// The point at that share of the length. It stays on the ends beyond 0 and 1.
    Vector3 GetPoint(float share) const;
    /// From the first point to the last.
    Vector3 GetSpan() const { return m_Points.back() - m_Points.front(); }

private:
    Vector3 GetPointOnChord(std::size_t chord, float fraction) const;

    std::vector<Vector3> m_Points;
    std::size_t m_Resolution;
    /// From the start to each end of a chord, beginning with 0.
    std::vector<float> m_Lengths;
};

} // namespace Trunel::Tweens
