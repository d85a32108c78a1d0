/*
 * Interpolates a value between keys, which the constructor and Describe both leave sorted by time
 * because Evaluate finds its pair of keys by binary search.
 */
#include "platform/engine/animation/FloatCurve.h"

#include "platform/engine/scene/Fields.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace Trunel::Engine {

void FloatCurve::Key::Describe(Fields& fields)
{
    fields("Time", Time);
    fields("Value", Value);
    fields("InSlope", InSlope);
    fields("OutSlope", OutSlope);
}

FloatCurve::FloatCurve(std::vector<Key> keys) : m_Keys(std::move(keys))
{
    if (!std::ranges::all_of(m_Keys, [](const Key& key) { return std::isfinite(key.Time); }))
        throw std::invalid_argument("The time of a curve's key must be finite.");
    // Stable, so keys that share a time keep their given order and form a step: at that time the
    // last of them counts.
    std::ranges::stable_sort(m_Keys, {}, &Key::Time);
}

FloatCurve FloatCurve::Through(const std::vector<Vector2>& points)
{
    std::vector<Key> keys;
    keys.reserve(points.size());
    for (const Vector2& point : points)
        keys.push_back({point.x, point.y});
    return FloatCurve(std::move(keys));
}

float FloatCurve::Evaluate(float time) const
{
    if (m_Keys.empty())
        return 0;
    // The first key strictly later than time, so the span below is above zero even where keys
    // share a time.
    const auto next = std::ranges::upper_bound(m_Keys, time, {}, &Key::Time);
    if (next == m_Keys.begin())
        return next->Value;
    const Key& from = *std::prev(next);
    if (next == m_Keys.end())
        return from.Value;

    // The straight line between the keys, bent by how far each slope departs from it.
    const float span = next->Time - from.Time;
    const float rise = next->Value - from.Value;
    // For keys (0, 0) and (1, 1) with an OutSlope of 2 and no InSlope, leaving is 1 and arriving
    // 0, so time 0.5 gives 0.5 + 0.25 * 0.5 = 0.625.
    const float leaving = from.OutSlope ? *from.OutSlope * span - rise : 0;
    const float arriving = next->InSlope ? *next->InSlope * span - rise : 0;
    const float t = (time - from.Time) / span;
    return from.Value + t * rise + t * (1 - t) * ((1 - t) * leaving - t * arriving);
}

void FloatCurve::Describe(Fields& fields)
{
    fields("Keys", m_Keys);
    std::ranges::stable_sort(m_Keys, {}, &Key::Time);
}

} // namespace Trunel::Engine
