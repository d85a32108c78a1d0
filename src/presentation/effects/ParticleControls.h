#pragma once

#include "platform/base/Event.h"
#include "platform/engine/core/Handle.h"
#include "platform/engine/effects/ParticleSystem.h"

#include <vector>

namespace Trunel {

/// Gives some particle systems one seed, so that they keep in step and look the same at every play.
class SetSeedParticles final : public Engine::Behaviour {
public:
    std::vector<Engine::Handle<Engine::ParticleSystem>> Particles;
    int ParticleSeed = 0;
    /// The next frame draws a new seed, and clears this.
    bool ForceNewSeed = false;

    void Describe(Engine::Fields& fields) override;

private:
    void OnStart() override { ApplySeed(); }
    void OnFrame() override;
    void ApplySeed() const;
};

/// The play rate of all particle systems on and below its object, and the end of the one on the object itself.
class MyParticleSystemComponent final : public Engine::Behaviour {
public:
    Event<> OnSystemFinished;

    float GetPlayRate() const { return m_CurSpeed; }
    /// Before the behaviour has started, the rate waits for that.
    void SetPlayRate(float speed);

    void OnParticlesStopped() override { OnSystemFinished.Raise(); }

private:
    void OnStart() override;

    std::vector<Engine::Handle<Engine::ParticleSystem>> m_AllParticleSystems;
    float m_CurSpeed = 1;
    /// Until then each system keeps the speed of its template.
    bool m_IsSpeedSet = false;
};

} // namespace Trunel
