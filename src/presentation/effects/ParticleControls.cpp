/*
 * Applies a shared seed or a shared speed to groups of particle systems, passing over those that
 * no longer exist. The seed goes out at the start and whenever a new one is asked for. The speed
 * is remembered, so that OnStart can apply a rate set before the systems were collected.
 */
#include "presentation/effects/ParticleControls.h"

#include "platform/engine/scene/Fields.h"
#include "platform/engine/scene/SceneObject.h"

#include <limits>
#include <utility>

namespace Trunel {

using Engine::ParticleSystem;

void SetSeedParticles::Describe(Engine::Fields& fields)
{
    Behaviour::Describe(fields);
    fields("Particles", Particles);
    fields("ParticleSeed", ParticleSeed);
    fields("ForceNewSeed", ForceNewSeed);
}

void SetSeedParticles::OnFrame()
{
    // The exchange clears the request as it reads it, so one request draws one seed.
    if (!std::exchange(ForceNewSeed, false))
        return;
    ParticleSeed = Engine::Random::Shared().Range(0, std::numeric_limits<int>::max());
    ApplySeed();
}

void SetSeedParticles::ApplySeed() const
{
    for (const Engine::Handle<ParticleSystem> system : Particles) {
        if (system)
            system->SetRandomSeed(static_cast<std::uint32_t>(ParticleSeed));
    }
}

void MyParticleSystemComponent::SetPlayRate(float speed)
{
    m_CurSpeed = speed;
    m_IsSpeedSet = true;
    for (const Engine::Handle<ParticleSystem> system : m_AllParticleSystems) {
        if (system)
            system->SetSimulationSpeed(speed);
    }
}

void MyParticleSystemComponent::OnStart()
{
    // Has the object's own system report its stop, which OnParticlesStopped passes on as the
    // event.
    if (auto* own = GetSceneObject().GetComponent<ParticleSystem>())
        own->SetStopAction(Engine::ParticleStopAction::Notify);
    // The list is taken once, so systems added below the object later don't get the rate.
    const std::vector<ParticleSystem*> systems = GetSceneObject().GetComponentsInChildren<ParticleSystem>();
    m_AllParticleSystems.assign(systems.begin(), systems.end());
    if (m_IsSpeedSet)
        SetPlayRate(m_CurSpeed);
}

} // namespace Trunel
