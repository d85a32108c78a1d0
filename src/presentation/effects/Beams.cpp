/*
 * Works out the points of a beam between two ends and hands them to a line renderer. On each frame
 * OnFrame redraws if a request is pending or SkipFrame doesn't hold it back. Redraw resolves the
 * ends, lets the beam's Trace add its points, appends the end point and calls OnRedrawn, which
 * restarts the frame count of flickering beams. The setters store new ends and request a redraw,
 * and a request made while time stands still is kept until it runs again.
 */
#include "presentation/effects/Beams.h"

#include "platform/engine/core/Time.h"
#include "platform/engine/effects/Random.h"
#include "platform/engine/scene/Fields.h"

#include <algorithm>
#include <cmath>

namespace Trunel::ViDeva {

void Beam::SetStartPosAndTargetPos(Vector3 startPos, Vector3 targetPos)
{
    StartPos = startPos;
    TargetPos = targetPos;
    // Live end objects would win over the points, so they are cleared. This comes last because it
    // redraws at once, with the points just stored.
    SetStartObjAndTargetObj(nullptr, nullptr);
}

void Beam::SetStartObjAndTargetObj(Engine::Handle<Engine::SceneObject> startObject,
                                   Engine::Handle<Engine::SceneObject> targetObject)
{
    StartObject = startObject;
    TargetObject = targetObject;
    CheckUpdata();
}

void Beam::CheckUpdata()
{
    IsRedrawDue = true;
    Redraw();
}

void Beam::Describe(Engine::Fields& fields)
{
    Behaviour::Describe(fields);
    EndPoints::Describe(fields);
    fields("YOffset", YOffset);
    fields("LineRender", LineRender);
}

void Beam::OnFrame()
{
    if (IsRedrawDue || !SkipFrame())
        Redraw();
}

void Beam::Redraw()
{
    // Returning before the flag is cleared keeps the request pending, and the last points stay in
    // the list.
    if (Engine::Time::GetTimeScale() == 0)
        return;
    const auto [start, end] = Resolve();
    const Vector3 lift(0, YOffset, 0);
    m_LinePosList.clear();
    Trace(start + lift, end + lift, m_LinePosList);
    m_LinePosList.push_back(end + lift);

    // The lookup is tried again at each redraw that finds no renderer. The points are still stored
    // then, and the request counts as done.
    if (!LineRender)
        LineRender = GetSceneObject().GetComponent<Engine::LineRenderer>();
    if (LineRender)
        LineRender->SetPositions(m_LinePosList);
    IsRedrawDue = false;
    OnRedrawn();
}

void FlickeringBeam::Describe(Engine::Fields& fields)
{
    Beam::Describe(fields);
    fields("Displacement", Displacement);
    fields("PauseFrame", PauseFrame);
}

float FlickeringBeam::GetFiniteDisplacement() const
{
    return std::isfinite(Displacement) ? Displacement : 0;
}

bool FlickeringBeam::SkipFrame()
{
    // With a pause of 5 the counts 0 to 5 are skipped, which makes six frames, and the seventh
    // redraws.
    if (FrameCount > PauseFrame)
        return false;
    ++FrameCount;
    return true;
}

void ChainLightning::Describe(Engine::Fields& fields)
{
    FlickeringBeam::Describe(fields);
    fields("Detail", Detail);
}

void ChainLightning::Trace(Vector3 start, Vector3 end, std::vector<Vector3>& points)
{
    // No displacement ever falls below a negative detail, or below NaN.
    if (Detail != 0)
        Subdivide(start, end, GetFiniteDisplacement(), Detail > 0 ? MaxSegments : 1, points);
}

void ChainLightning::Subdivide(Vector3 start, Vector3 end, float displacement, int maxSegments,
                               std::vector<Vector3>& points) const
{
    Engine::Random& random = Engine::Random::Shared();
    // The limit varies between half and one and a half times the detail, so branches end at
    // different depths. With displacement 15 and detail 1, the steps down to 1.875 always split,
    // 0.9375 may split and 0.46875 never does, which gives 16 to 32 segments. The halved
    // `maxSegments` bounds the depth in any case.
    if (maxSegments == 1 || displacement < (random.Value() + 0.5F) * Detail) {
        points.push_back(start);
        return;
    }
    // Braces, because they fix the order of the draws.
    const Vector3 push = Vector3{random.Value(), random.Value(), random.Value()} - 0.5F;
    const Vector3 middle = (start + end) / 2.0F + displacement * push;
    // Each piece adds only its start, and the first half goes before the second, so the points
    // come in order and no middle is added twice.
    Subdivide(start, middle, displacement / 2, maxSegments / 2, points);
    Subdivide(middle, end, displacement / 2, maxSegments / 2, points);
}

void DagonEffect::Describe(Engine::Fields& fields)
{
    FlickeringBeam::Describe(fields);
    fields("Detail", Detail);
}

void DagonEffect::Trace(Vector3 start, Vector3 end, std::vector<Vector3>& points)
{
    if (Detail == 0)
        return;
    points.push_back(start);
    // A detail of 1 or less, negative ones included, never enters the loop and leaves a straight
    // line.
    const int segments = std::min(Detail, MaxSegments);
    for (int i = 1; i < segments; ++i) {
        const Vector3 onLine = start + (end - start) * static_cast<float>(i) / static_cast<float>(segments);
        points.push_back(onLine + Engine::Random::Shared().InsideUnitSphere() * GetFiniteDisplacement());
    }
}

void HolyLightEffect::Trace(Vector3 start, Vector3 end, std::vector<Vector3>& points)
{
    const Vector3 step = Math::NormalizeOrZero(end - start);
    // From 0 to 10 along an axis this gives 0, 1, 5 and 9, and Redraw adds the 10. Ends that
    // coincide give a zero step, and so five equal points.
    points.insert(points.end(), {start, start + step, (start + end) / 2.0F, end - step});
}

} // namespace Trunel::ViDeva
