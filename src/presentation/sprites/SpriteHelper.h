#pragma once

#include "platform/engine/render/Mesh.h"

namespace Trunel {

class SpriteHelper {
public:
    /// Top right, top left, bottom right and bottom left, showing the whole texture. The pivot lies on the origin.
    static std::array<Engine::Vertex, 4> MakePlane(Vector2 size, Vector2 pivot, Color color)
    {
        return Engine::MakeQuad({-size.x * pivot.x, -size.y * pivot.y, size.x, size.y}, {0, 0, 1, 1}, color);
    }

    static void BuildPlaneMesh(Engine::Mesh& mesh, float width, float height, float pivotX, float pivotY, Color color)
    {
        mesh.SetGeometry(MakePlane({width, height}, {pivotX, pivotY}, color), Engine::QuadTriangles);
    }
};

} // namespace Trunel
