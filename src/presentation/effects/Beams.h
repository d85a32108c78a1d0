#pragma once

#include "platform/engine/effects/LineRenderer.h"
#include "presentation/effects/EndPoints.h"

#include <vector>

namespace Trunel::ViDeva {

/// Keeps the line renderer of its object running from one end to the other. Each kind of beam gives the line its
/// shape. Nothing is redrawn while the time scale is 0.
class Beam : public Engine::Behaviour, public EndPoints {
public:
    /// Raises both ends.
    float YOffset = 0;
    /// That of the beam's own object, unless another is given.
    Engine::Handle<Engine::LineRenderer> LineRender;
    /// A redraw has been asked for, and waits for no pause.
    bool IsRedrawDue = false;

    // Each of these redraws at once.
    /// Forgets the end objects.
    void SetStartPosAndTargetPos(Vector3 startPos, Vector3 targetPos);
    void SetStartObjAndTargetObj(Engine::Handle<Engine::SceneObject> startObject,
                                 Engine::Handle<Engine::SceneObject> targetObject);
    void CheckUpdata();

    const std::vector<Vector3>& GetLinePosList() const { return m_LinePosList; }

    void Describe(Engine::Fields& fields) override;

protected:
    /// Whether this frame passes without a redraw.
    virtual bool SkipFrame() { return false; }
    /// Adds the points of the line, all but `end`.
    virtual void Trace(Vector3 start, Vector3 end, std::vector<Vector3>& points) = 0;
    virtual void OnRedrawn() {}

private:
    void OnFrame() final;
    void Redraw();

    std::vector<Vector3> m_LinePosList;
};

/// A beam that takes a new random shape in every `PauseFrame + 2`th frame.
class FlickeringBeam : public Beam {
public:
    /// No setting makes a beam of more segments.
    static constexpr int MaxSegments = 1 << 14;

    /// How far the line strays from the straight one. A value that is not finite counts as 0.
    float Displacement = 15;
    int PauseFrame = 5;
    /// The frames skipped since the last redraw.
    std::int64_t FrameCount = 0;

    void Describe(Engine::Fields& fields) override;

protected:
    float GetFiniteDisplacement() const;

private:
    bool SkipFrame() final;
    void OnRedrawn() final { FrameCount = 0; }
};

/// Lightning: the middle of the line is pushed aside, and then the middle of each half, by half as much.
class ChainLightning final : public FlickeringBeam {
public:
    /// The halving ends about where the displacement falls below this. At 0 only the end point is drawn, and below
    /// that a straight line.
    float Detail = 1;

    void Describe(Engine::Fields& fields) override;

private:
    void Trace(Vector3 start, Vector3 end, std::vector<Vector3>& points) override;
    void Subdivide(Vector3 start, Vector3 end, float displacement, int maxSegments, std::vector<Vector3>& points) const;
};

/// A line of even steps, whose inner points are each pushed aside at random.
class DagonEffect final : public FlickeringBeam {
public:
    /// The number of segments. At 0 only the end point is drawn.
    int Detail = 1;

    void Describe(Engine::Fields& fields) override;

private:
    void Trace(Vector3 start, Vector3 end, std::vector<Vector3>& points) override;
};

/// A straight line of five points, with a segment one unit long at each end for the tips of its texture.
class HolyLightEffect final : public Beam {
private:
    void Trace(Vector3 start, Vector3 end, std::vector<Vector3>& points) override;
};

} // namespace Trunel::ViDeva
