#pragma once

#include "platform/engine/render/Renderer.h"

#include <span>

namespace Trunel::Engine {

/// A ribbon through a list of points that always faces the viewer. The texture of its material, if it has one, runs
/// once along it.
class LineRenderer final : public Renderer {
public:
    /// In the world, unless "UseWorldSpace" is off.
    const std::vector<Vector3>& GetPositions() const { return m_Positions; }
    void SetPositions(std::span<const Vector3> positions) { m_Positions.assign(positions.begin(), positions.end()); }

    float GetWidth() const { return m_Width; }
    void SetWidth(float width) { m_Width = width; }
    Color GetColor() const { return m_Color; }
    void SetColor(Color color) { m_Color = color; }

    void Describe(Fields& fields) override;
    void Draw(Painter& painter) override;
    bool IsInWorldSpace() const override { return m_UseWorldSpace; }

private:
    std::vector<Vector3> m_Positions;
    float m_Width = 0.1F;
    Color m_Color;
    bool m_UseWorldSpace = true;
};

} // namespace Trunel::Engine
