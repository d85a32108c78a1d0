#pragma once

#include "platform/engine/core/Handle.h"
#include "platform/engine/render/SpriteRenderer.h"

namespace Trunel {

/// Turns its object by where it stands to the main camera in y and z. The camera's position is read only once.
class Billboard : public Engine::Behaviour {
public:
    /// The direction that the object looks in. Only y and z are worked out; x stays as it is set.
    Vector3 Dir{0};

    void Describe(Engine::Fields& fields) override;

protected:
    enum class Facing { TowardsCamera, AwayFromCamera };

    explicit Billboard(int period) : m_Period(period), m_FrameCounter(period) {}

    void ReadCameraPosition();
    /// Counts a frame. True for the first one, and then once in each period.
    bool IsRefreshDue();
    void Turn(Facing facing);

private:
    Vector3 m_CameraPos{0};
    int m_Period;
    int m_FrameCounter;
};

/// Faces the camera in every 10th frame.
class BillboardYZ final : public Billboard {
public:
    /// Turns just once instead, at creation, and away from the camera.
    bool IsInitScript = false;
    /// That one turn also resets the scale.
    bool IsFixOddScal = false;

    BillboardYZ() : Billboard(10) {}

    void Describe(Engine::Fields& fields) override;

private:
    void OnCreate() override;
    void OnStart() override { ReadCameraPosition(); }
    void OnFrame() override;
};

/// Faces the camera in every 20th frame, and takes the red out of its sprite as it rises.
class BillboardYZColor final : public Billboard {
public:
    /// The red begins to fade at the height `-OriginHigh`, and is gone `WarHigh` above that.
    float WarHigh = 50;
    float OriginHigh = -5;

    BillboardYZColor() : Billboard(20) {}

    void Describe(Engine::Fields& fields) override;

private:
    void OnStart() override;
    void OnFrame() override;
    void Tint();

    Engine::Handle<Engine::SpriteRenderer> m_SpriteRenderer;
};

} // namespace Trunel
