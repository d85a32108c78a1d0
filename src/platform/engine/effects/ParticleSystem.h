#pragma once

#include "platform/engine/effects/Random.h"
#include "platform/engine/render/Renderer.h"
#include "platform/engine/render/Sprite.h"

#include <optional>

namespace Trunel::Engine {

/// What a particle system does once it has stopped emitting and its last particle has died.
enum class ParticleStopAction {
    None,
    Deactivate,
    Destroy,
    /// Calls OnParticlesStopped of the behaviours on its object.
    Notify,
};

/// Throws sprites out from its object, in the object's own xy plane. It plays from the start whenever it is enabled.
class ParticleSystem final : public Renderer {
public:
    /// Times are in seconds, and a pair is the range that each particle's value is drawn from.
    struct Emission {
        float Duration = 1;
        bool Looping = true;
        /// Particles at the start of each round, and then for each second.
        int Burst = 0;
        float Rate = 10;
        int MaxParticles = 1000;

        Vector2 Lifetime{1};
        Vector2 Speed{1};
        /// Degrees from straight up, clockwise.
        Vector2 Angle{0, 360};
        Vector3 Gravity{0};

        float StartSize = 0.2F;
        float EndSize = 0.2F;
        Color StartColor;
        Color EndColor;

        void Describe(Fields& fields);
    };

    Emission& GetEmission() { return m_Emission; }

    /// Starts over, without the particles so far.
    void Play();
    /// Emits no more; the particles live out their time.
    void Stop() { m_IsEmitting = false; }
    /// Until the last particle has died.
    bool IsPlaying() const { return m_IsPlaying; }
    int GetParticleCount() const { return static_cast<int>(m_Particles.size()); }

    /// With a seed every play looks the same. It holds from the next particle on.
    std::optional<std::uint32_t> GetRandomSeed() const { return m_RandomSeed; }
    void SetRandomSeed(std::uint32_t seed);
    float GetSimulationSpeed() const { return m_SimulationSpeed; }
    void SetSimulationSpeed(float speed) { m_SimulationSpeed = speed; }
    void SetStopAction(ParticleStopAction action) { m_StopAction = action; }

    void Describe(Fields& fields) override;
    void Draw(Painter& painter) override;

private:
    struct Particle {
        Vector3 Velocity;
        float Age;
        float Lifetime;
    };

    void OnEnable() override { Play(); }
    void OnLateFrame() override;
    void EmitUntil(double time);
    void Emit(double count, double firstAge, double interval);
    void RunStopAction();

    Emission m_Emission;
    std::shared_ptr<Sprite> m_Sprite;
    std::optional<std::uint32_t> m_RandomSeed;
    float m_SimulationSpeed = 1;
    ParticleStopAction m_StopAction = ParticleStopAction::None;

    Random m_Random{0};
    std::vector<Particle> m_Particles;
    double m_Time = 0;
    bool m_IsEmitting = false;
    bool m_IsPlaying = false;
};

} // namespace Trunel::Engine
