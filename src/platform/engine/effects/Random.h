#pragma once

#include "platform/base/Math.h"

#include <cstdint>

namespace Trunel::Engine {

/// Random numbers for effects. A seed gives the same numbers on every machine.
class Random {
public:
    /// Seeded by the system.
    Random();
    explicit Random(std::uint32_t seed) : m_State(seed) {}

    /// The engine's own generator. Assign to it to seed it.
    static Random& Shared();

    /// From 0 to 1, both included.
    float Value();
    /// Both bounds are included.
    float Range(float min, float max) { return min + (max - min) * Value(); }
    /// `max` is left out; an empty range gives `min`.
    int Range(int min, int max);
    Vector3 InsideUnitSphere();

private:
    std::uint64_t Next();

    std::uint64_t m_State;
};

} // namespace Trunel::Engine
