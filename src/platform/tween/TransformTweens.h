#pragma once

#include "platform/engine/scene/Transform.h"
#include "platform/tween/Tween.h"

#include <vector>

namespace Trunel::Tweens {

enum class Axis { X, Y, Z };

/// In world space.
std::shared_ptr<Tween> Move(Engine::Transform& transform, Vector3 position, float duration);
std::shared_ptr<Tween> MoveLocal(Engine::Transform& transform, Vector3 position, float duration);
std::shared_ptr<Tween> MoveLocalBy(Engine::Transform& transform, Vector3 offset, float duration);
/// Leaves the other two axes to others.
std::shared_ptr<Tween> MoveLocalAxis(Engine::Transform& transform, Axis axis, float position, float duration);

/// Along the Catmull-Rom spline through the points, in world space and at an even speed. `resolution` is the number
/// of chords by which each piece is measured. Throws std::invalid_argument for fewer than two points.
std::shared_ptr<Tween> MoveAlong(Engine::Transform& transform, std::vector<Vector3> points, float duration,
                                 int resolution);

/// By the shortest way.
std::shared_ptr<Tween> RotateLocal(Engine::Transform& transform, Vector3 degrees, float duration);
/// Takes each Euler angle all the way to its end value, through whole turns too.
std::shared_ptr<Tween> SpinLocal(Engine::Transform& transform, Vector3 degrees, float duration);

std::shared_ptr<Tween> Scale(Engine::Transform& transform, Vector3 scale, float duration);
std::shared_ptr<Tween> ScaleAxis(Engine::Transform& transform, Axis axis, float scale, float duration);

} // namespace Trunel::Tweens
