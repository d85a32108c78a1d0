/*
 * Draws all its numbers from one 64-bit counter, so a seed repeats its results only when the calls
 * come in the same order.
 */
#include "platform/engine/effects/Random.h"

#include "platform/engine/core/Host.h"

#include <random>

namespace Trunel::Engine {

Random::Random() : Random(std::random_device()()) {}

Random& Random::Shared()
{
    return Host::Service<Random>();
}

float Random::Value()
{
    // A float holds 24-bit integers exactly, so the largest draw divides to exactly 1.
    constexpr std::uint32_t largest = (1U << 24) - 1;
    return static_cast<float>(Next() & largest) / largest;
}

int Random::Range(int min, int max)
{
    if (max <= min)
        return min;
    // Widened first, since the distance between two ints can exceed an int.
    const auto count = static_cast<std::uint64_t>(std::int64_t{max} - min);
    return static_cast<int>(min + static_cast<std::int64_t>(Next() % count));
}

Vector3 Random::InsideUnitSphere()
{
    // Points of the cube outside the sphere are drawn again, which keeps the spread even; about
    // half pass.
    while (true) {
        const Vector3 point{Range(-1.0F, 1.0F), Range(-1.0F, 1.0F), Range(-1.0F, 1.0F)};
        if (glm::dot(point, point) <= 1)
            return point;
    }
}

std::uint64_t Random::Next()
{
    // A counter, scrambled: neighbouring seeds give unrelated numbers.
    std::uint64_t bits = m_State += 0x9E3779B97F4A7C15;
    bits = (bits ^ (bits >> 30)) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ (bits >> 27)) * 0x94D049BB133111EB;
    return bits ^ (bits >> 31);
}

} // namespace Trunel::Engine
