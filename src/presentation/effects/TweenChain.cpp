/*
 * Stretches a sprite between two ends by placing it at their midpoint, turning it along the line
 * and setting its drawn width. Any new start goes through ResetScaleState, after which OnFrame
 * first widens the sprite from 0 and then lays it out again in each frame.
 */
#include "presentation/effects/TweenChain.h"

#include "platform/engine/core/Time.h"
#include "platform/engine/scene/Fields.h"
#include "presentation/effects/Progress.h"

#include <cmath>

namespace Trunel::ViDeva {

void TweenChain::SetStartObjAndTargetObj(Engine::Handle<Engine::SceneObject> startObject,
                                         Engine::Handle<Engine::SceneObject> targetObject)
{
    if (!startObject || !targetObject)
        return;
    StartObject = startObject;
    TargetObject = targetObject;
    ResetScaleState();
}

void TweenChain::SetStartTarget(Vector3 startPos, Vector3 targetPos)
{
    StartPos = startPos;
    TargetPos = targetPos;
    ResetScaleState();
}

void TweenChain::ResetScaleState()
{
    // The sprite is looked up on the first start only. Its width begins at 0, while its height is
    // kept for the target size too, which is why this precedes ResetPosition.
    if (!std::exchange(HasInit, true)) {
        Sprite = GetSceneObject().GetComponent<Engine::SpriteRenderer>();
        OriginalScale = {0, Sprite ? Sprite->GetSize().y : 0};
    }
    ResetPosition();
    IsScaling = true;
}

void TweenChain::Describe(Engine::Fields& fields)
{
    Behaviour::Describe(fields);
    EndPoints::Describe(fields);
    fields("Time", Duration);
    fields("SingleLength", SingleLength);
}

void TweenChain::OnFrame()
{
    if (!Sprite)
        return;
    // While growing, the ends aren't followed: ResetPosition sets the elapsed time to 0, so
    // calling it here would keep the growth from finishing.
    if (IsScaling) {
        ElapsedTime += Engine::Time::GetDeltaTime();
        const float progress = ProgressOf(ElapsedTime, Duration);
        Sprite->SetSize(OriginalScale + (TargetScale - OriginalScale) * progress);
        IsScaling = progress < 1;
    } else {
        ResetPosition();
        Sprite->SetSize(TargetScale);
    }
}

void TweenChain::ResetPosition()
{
    const auto [start, target] = Resolve();
    const Vector2 span(target - start);
    // Ends that coincide in x and y have no direction, so the sprite is given 90 degrees.
    const float degrees = span == Vector2(0) ? 90 : std::atan2(span.y, span.x) / Math::DegreesToRadians;
    GetTransform().SetPosition((start + target) / 2.0F);
    GetTransform().SetEulerAngles({0, 0, degrees});
    // A span of (3, 4) is 5 long, so a SingleLength of 2 gives a width of 2.5.
    TargetScale = {glm::length(span) / SingleLength, OriginalScale.y};
    ElapsedTime = 0;
}

} // namespace Trunel::ViDeva
