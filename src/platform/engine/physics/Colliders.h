#pragma once

#include "platform/engine/physics/Collider.h"

namespace Trunel::Engine {

class BoxCollider final : public Collider {
public:
    Vector3 GetSize() const { return m_Size; }
    void SetSize(Vector3 size) { Change(m_Size, size); }

    Volume GetVolume() const override;
    void Describe(Fields& fields) override;

private:
    Vector3 m_Size{1};
};

/// Stays round under an uneven scale, of which it takes the largest part.
class SphereCollider final : public Collider {
public:
    float GetRadius() const { return m_Radius; }
    void SetRadius(float radius) { Change(m_Radius, radius); }

    Volume GetVolume() const override;
    void Describe(Fields& fields) override;

private:
    float m_Radius = 0.5F;
};

class CapsuleCollider final : public Collider {
public:
    float GetRadius() const { return m_Radius; }
    void SetRadius(float radius) { Change(m_Radius, radius); }
    /// From tip to tip. Less than twice the radius makes a sphere.
    float GetHeight() const { return m_Height; }
    void SetHeight(float height) { Change(m_Height, height); }
    /// The axis it lies along: 0 is x, 2 is z, and anything else is y.
    int GetDirection() const { return m_Direction; }
    void SetDirection(int direction) { Change(m_Direction, direction); }

    Volume GetVolume() const override;
    void Describe(Fields& fields) override;

private:
    float m_Radius = 0.5F;
    float m_Height = 2;
    int m_Direction = 1;
};

/// A rectangle in the x-y plane. It meets other such rectangles at any depth, and nothing else.
class BoxCollider2D final : public Collider {
public:
    Vector2 GetSize() const { return m_Size; }
    void SetSize(Vector2 size) { Change(m_Size, size); }

    Volume GetVolume() const override;
    void Describe(Fields& fields) override;

private:
    bool IsFlat() const override { return true; }

    Vector2 m_Size{1};
};

} // namespace Trunel::Engine
