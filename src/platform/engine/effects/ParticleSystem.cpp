/*
 * Throws out particles and draws them from a formula instead of moving them step by step. A
 * particle stores its starting velocity, age and lifetime; Draw works out the rest from the
 * current emission settings, so a change of gravity, size or colour also shows on living
 * particles. OnLateFrame ages them, drops the dead, emits new ones and, once emission has ended
 * and none are left, runs the stop action.
 */
#include "platform/engine/effects/ParticleSystem.h"

#include "platform/engine/core/Console.h"
#include "platform/engine/core/Time.h"
#include "platform/engine/render/Painter.h"
#include "platform/engine/scene/Fields.h"
#include "platform/engine/scene/SceneObject.h"

namespace Trunel::Engine {
namespace {

Color MixColors(Color a, Color b, float t)
{
    return {std::lerp(a.r, b.r, t), std::lerp(a.g, b.g, t), std::lerp(a.b, b.b, t), std::lerp(a.a, b.a, t)};
}

} // namespace

void ParticleSystem::Emission::Describe(Fields& fields)
{
    fields("Duration", Duration);
    fields("Looping", Looping);
    fields("Burst", Burst);
    fields("Rate", Rate);
    fields("MaxParticles", MaxParticles);
    fields("Lifetime", Lifetime);
    fields("Speed", Speed);
    fields("Angle", Angle);
    fields("Gravity", Gravity);
    fields("StartSize", StartSize);
    fields("EndSize", EndSize);
    fields("StartColor", StartColor);
    fields("EndColor", EndColor);
}

void ParticleSystem::Play()
{
    // A fixed seed restarts the same sequence at each play; without one, the shared generator
    // supplies a new seed.
    m_Random = Random(m_RandomSeed ? *m_RandomSeed : Random::Shared().Range(0, std::numeric_limits<int>::max()));
    m_Particles.clear();
    m_Time = 0;
    m_IsEmitting = true;
    m_IsPlaying = true;
}

void ParticleSystem::SetRandomSeed(std::uint32_t seed)
{
    m_RandomSeed = seed;
    m_Random = Random(seed);
}

void ParticleSystem::Describe(Fields& fields)
{
    Renderer::Describe(fields);
    m_Emission.Describe(fields);
    Sprite::DescribeField(fields, "Sprite", m_Sprite);
    fields("RandomSeed", m_RandomSeed);
    fields("SimulationSpeed", m_SimulationSpeed);
    fields("StopAction", m_StopAction);
}

void ParticleSystem::Draw(Painter& painter)
{
    const Painter::ViewAxes view = painter.GetViewAxes();
    const Paint paint{m_Sprite ? m_Sprite->GetTexture().get() : nullptr, GetMaterial().get()};
    const Rect uv = m_Sprite ? m_Sprite->GetUvRect() : Painter::Whole;
    for (const auto& [velocity, age, lifetime] : m_Particles) {
        // This is v * t + g * t * t / 2: upwards at 2 with gravity -1, a particle of age 2 is at
        // (2 - 1) * 2 = 2.
        const Vector3 centre = (velocity + m_Emission.Gravity * (age / 2)) * age;
        const float size = std::lerp(m_Emission.StartSize, m_Emission.EndSize, age / lifetime);
        const Color color = MixColors(m_Emission.StartColor, m_Emission.EndColor, age / lifetime);
        auto quad = MakeQuad({-size / 2, -size / 2, size, size}, uv, color);
        // The corners are laid along the view's axes, so each sprite faces the viewer.
        for (Vertex& vertex : quad)
            vertex.Position = centre + view.Right * vertex.Position.x + view.Up * vertex.Position.y;
        painter.Draw(paint, quad, QuadTriangles);
    }
}

void ParticleSystem::OnLateFrame()
{
    const float seconds = Time::GetDeltaTime() * m_SimulationSpeed;
    // A time scale or simulation speed of 0 freezes the particles where they are.
    if (!m_IsPlaying || !std::isfinite(seconds) || seconds <= 0)
        return;
    for (Particle& particle : m_Particles)
        particle.Age += seconds;
    // The dead go before new ones are emitted, which frees their room under MaxParticles. New
    // particles come after the ageing because they start with their age already worked out.
    std::erase_if(m_Particles, [](const Particle& particle) { return particle.Age >= particle.Lifetime; });
    if (m_IsEmitting)
        EmitUntil(m_Time + seconds);
    if (!m_IsEmitting && m_Particles.empty()) {
        // Cleared before the stop action, so a callback that calls Play starts a new run that
        // stays on.
        m_IsPlaying = false;
        RunStopAction();
    }
}

void ParticleSystem::EmitUntil(double time)
{
    // Each particle starts at the age it has by now, so the picture does not depend on the frame rate.
    const double from = std::exchange(m_Time, time);
    const double duration = std::max(m_Emission.Duration, 0.001F);
    m_IsEmitting = m_Emission.Looping || time < duration;
    const double until = m_IsEmitting ? time : duration;

    // The last round to start strictly before `until`. With a duration of 1, a frame from 0.5 to 1
    // finds round 0, which is already done; the next, from 1 to 1.5, finds the start at 1 and
    // bursts. A frame spanning several rounds bursts once, and a run without looping gets no
    // second burst at its end.
    const double latestRound = (std::ceil(until / duration) - 1) * duration;
    if (latestRound >= from)
        Emit(m_Emission.Burst, time - latestRound, 0);
    if (const double rate = m_Emission.Rate; rate > 0) {
        // Counting from the whole run carries fractions over between frames. At rate 10, from 0.25
        // to 0.5 gives 5 - 2 = 3 particles, born at 0.3, 0.4 and 0.5, with ages 0.2, 0.1 and 0.
        const double emitted = std::floor(from * rate);
        Emit(std::floor(until * rate) - emitted, time - (emitted + 1) / rate, 1 / rate);
    }
}

void ParticleSystem::Emit(double count, double firstAge, double interval)
{
    // Measured once, before the loop adds particles. It is negative when MaxParticles was lowered
    // below the living count, and then nothing is emitted.
    const int room = std::max(m_Emission.MaxParticles, 0) - GetParticleCount();
    for (int i = 0; i < std::min(Math::TruncateToInt(count), room); ++i) {
        const float angle = m_Random.Range(m_Emission.Angle.x, m_Emission.Angle.y) * Math::DegreesToRadians;
        const float speed = m_Random.Range(m_Emission.Speed.x, m_Emission.Speed.y);
        const float lifetime = m_Random.Range(m_Emission.Lifetime.x, m_Emission.Lifetime.y);
        const auto age = static_cast<float>(firstAge - i * interval);
        // One that would have lived and died within this frame is skipped, after its random
        // numbers are drawn, so the next particle's numbers do not shift.
        if (age < lifetime)
            m_Particles.push_back({Vector3(std::sin(angle), std::cos(angle), 0) * speed, age, lifetime});
    }
}

void ParticleSystem::RunStopAction()
{
    if (m_StopAction == ParticleStopAction::Deactivate) {
        GetSceneObject().SetActive(false);
    } else if (m_StopAction == ParticleStopAction::Destroy) {
        // Destruction waits for the end of the frame, since this system belongs to the object and
        // is still running.
        Destroy(&GetSceneObject());
    } else if (m_StopAction == ParticleStopAction::Notify) {
        for (Behaviour* behaviour : GetSceneObject().GetComponents<Behaviour>()) {
            // A callback may have destroyed a behaviour further along the list.
            if (!behaviour->IsDestroyed())
                Guarded([&] { behaviour->OnParticlesStopped(); });
        }
    }
}

} // namespace Trunel::Engine
