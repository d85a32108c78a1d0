#pragma once

#include "platform/engine/scene/Behaviour.h"

namespace Trunel::Engine {

class AudioListener final : public Behaviour {};

class AudioSource final : public Behaviour {
public:
    void Play() { m_IsPlaying = true; }
    void Stop() { m_IsPlaying = false; }
    bool IsPlaying() const { return m_IsPlaying; }

private:
    bool m_IsPlaying = false;
};

} // namespace Trunel::Engine
