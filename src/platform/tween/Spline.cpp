/*
 * Finds points on a smooth curve by the distance travelled along it. The constructor cuts each
 * piece between two points into chords and adds up their lengths. GetPoint searches those sums for
 * the chord that holds a given length, and GetPointOnChord evaluates the cubic there.
 */
#include "platform/tween/Spline.h"

#include <algorithm>
#include <stdexcept>

namespace Trunel::Tweens {

Spline::Spline(std::vector<Vector3> points, int resolution)
    : m_Points(std::move(points)), m_Resolution(std::clamp(resolution, 1, 100)), m_Lengths{0}
{
    if (m_Points.size() < 2)
        throw std::invalid_argument("A path needs at least two points.");
    for (std::size_t chord = 0; chord < (m_Points.size() - 1) * m_Resolution; ++chord)
        m_Lengths.push_back(m_Lengths.back() + glm::distance(GetPointOnChord(chord, 0), GetPointOnChord(chord, 1)));
}

Vector3 Spline::GetPoint(float share) const
{
    const float length = share * m_Lengths.back();
    const auto next = std::ranges::upper_bound(m_Lengths, length);
    if (next == m_Lengths.begin())
        return m_Points.front();
    if (next == m_Lengths.end())
        return m_Points.back();
    const float before = *std::prev(next);
    // The search passes over equal sums, so the divisor is above zero. With sums 0, 2 and 6, a
    // length of 3 finds the 6, which gives chord 1 and the fraction (3 - 2) / 4 = 0.25.
    return GetPointOnChord(next - m_Lengths.begin() - 1, (length - before) / (*next - before));
}

Vector3 Spline::GetPointOnChord(std::size_t chord, float fraction) const
{
    const std::size_t piece = chord / m_Resolution;
    // With a resolution of 10, chord 23 at fraction 0.5 is t = 0.35 on piece 2.
    const float t = (static_cast<float>(chord % m_Resolution) + fraction) / static_cast<float>(m_Resolution);
    const Vector3 from = m_Points[piece];
    const Vector3 to = m_Points[piece + 1];
    // An end has one neighbour, and heads straight for it.
    const Vector3 leaving = piece > 0 ? (to - m_Points[piece - 1]) * 0.5F : to - from;
    const Vector3 arriving = piece + 2 < m_Points.size() ? (m_Points[piece + 2] - from) * 0.5F : to - from;
    return from + (to - from) * (t * t * (3 - 2 * t)) + (leaving * (1 - t) - arriving * t) * (t * (1 - t));
}

} // namespace Trunel::Tweens
