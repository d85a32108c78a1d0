/*
 * Builds the tweens that move, turn and scale a transform. Most pass a getter, a setter and an end
 * value to Animate; the single-axis ones go through AnimateAxis, which wraps the accessors of a
 * whole vector. MoveAlong differs: it starts a PathTween, which asks a Spline for a world position
 * at each step.
 */
#include "platform/tween/TransformTweens.h"

#include "platform/tween/Animate.h"
#include "platform/tween/Spline.h"

#include <stdexcept>

namespace Trunel::Tweens {
namespace {

using Engine::Transform;

template <auto Get, auto Set>
std::shared_ptr<Tween> AnimateAxis(Transform& transform, Axis axis, float end, float duration)
{
    // An enum can be cast from any number, and the index below must stay within the vector.
    if (axis < Axis::X || axis > Axis::Z)
        throw std::invalid_argument("There is no such axis.");
    const int index = static_cast<int>(axis);
    const auto get = [index](const Transform& target) { return (target.*Get)()[index]; };
    const auto set = [index](Transform& target, float value) {
        // The vector is read afresh at each write, so the other two axes keep whatever else has
        // set them in the meantime.
        Vector3 whole = (target.*Get)();
        whole[index] = value;
        (target.*Set)(whole);
    };
    return Animate(transform, get, set, end, duration);
}

class PathTween final : public Tween {
public:
    PathTween(Transform& transform, Spline path, float duration)
        : Tween(duration, &transform), m_Transform(transform), m_Path(std::move(path))
    {
    }

private:
    // Each incremental loop shifts the path by its span, so that it begins where the last one
    // ended. On a path from x = 0 to x = 4, two laps add 8.
    void Apply(double share, double laps) override
    {
        if (Transform* transform = m_Transform.Get())
            transform->SetPosition(m_Path.GetPoint(static_cast<float>(share)) +
                                   m_Path.GetSpan() * static_cast<float>(laps));
    }

    // A handle, since the transform may be destroyed while the tween is still held.
    Engine::Handle<Transform> m_Transform;
    Spline m_Path;
};

} // namespace

std::shared_ptr<Tween> Move(Transform& transform, Vector3 position, float duration)
{
    return Animate(transform, &Transform::GetPosition, &Transform::SetPosition, position, duration);
}

std::shared_ptr<Tween> MoveLocal(Transform& transform, Vector3 position, float duration)
{
    return Animate(transform, &Transform::GetLocalPosition, &Transform::SetLocalPosition, position, duration);
}

std::shared_ptr<Tween> MoveLocalBy(Transform& transform, Vector3 offset, float duration)
{
    // The end depends on the start value, so it is given as a function and not as a fixed
    // position.
    const auto end = [offset](Vector3 start) { return start + offset; };
    return Animate(transform, &Transform::GetLocalPosition, &Transform::SetLocalPosition, end, duration);
}

std::shared_ptr<Tween> MoveLocalAxis(Transform& transform, Axis axis, float position, float duration)
{
    return AnimateAxis<&Transform::GetLocalPosition, &Transform::SetLocalPosition>(transform, axis, position, duration);
}

std::shared_ptr<Tween> MoveAlong(Transform& transform, std::vector<Vector3> points, float duration, int resolution)
{
    // The spline is built first, so too few points throw before a tween has been started.
    return Scheduler::Start<PathTween>(transform, Spline(std::move(points), resolution), duration);
}

std::shared_ptr<Tween> RotateLocal(Transform& transform, Vector3 degrees, float duration)
{
    // The angles become one rotation here, so whole turns in them are lost: 360 degrees ends where
    // 0 does.
    return Animate(transform, &Transform::GetLocalRotation, &Transform::SetLocalRotation, Math::FromEuler(degrees),
                   duration);
}

std::shared_ptr<Tween> SpinLocal(Transform& transform, Vector3 degrees, float duration)
{
    // The angles stay plain numbers, so 720 degrees from 0 makes two full turns.
    return Animate(transform, &Transform::GetLocalEulerAngles, &Transform::SetLocalEulerAngles, degrees, duration);
}

std::shared_ptr<Tween> Scale(Transform& transform, Vector3 scale, float duration)
{
    return Animate(transform, &Transform::GetLocalScale, &Transform::SetLocalScale, scale, duration);
}

std::shared_ptr<Tween> ScaleAxis(Transform& transform, Axis axis, float scale, float duration)
{
    return AnimateAxis<&Transform::GetLocalScale, &Transform::SetLocalScale>(transform, axis, scale, duration);
}

} // namespace Trunel::Tweens
