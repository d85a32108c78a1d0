#pragma once

#include "platform/engine/render/SpriteRenderer.h"
#include "presentation/effects/EndPoints.h"

namespace Trunel::ViDeva {

/// Lays the sprite of its object from one end to the other: it grows out of the middle, and then follows the ends.
class TweenChain final : public Engine::Behaviour, public EndPoints {
public:
    /// Of the growing, in seconds.
    float Duration = 0.2F;
    /// The distance that one unit of the sprite's drawn width stands for.
    float SingleLength = 1;

    // The state of the growing, which scripts may change too. The scales are drawn sizes.
    Engine::Handle<Engine::SpriteRenderer> Sprite;
    Vector2 OriginalScale{0};
    Vector2 TargetScale{0};
    float ElapsedTime = 0;
    bool HasInit = false;
    bool IsScaling = false;

    // Each of these starts the growing over.
    /// Does nothing unless both objects are there.
    void SetStartObjAndTargetObj(Engine::Handle<Engine::SceneObject> startObject,
                                 Engine::Handle<Engine::SceneObject> targetObject);
    /// End objects that are alive still count before the points.
    void SetStartTarget(Vector3 startPos, Vector3 targetPos);
    void ResetScaleState();

    void Describe(Engine::Fields& fields) override;

private:
    void OnFrame() override;
    void ResetPosition();
};

} // namespace Trunel::ViDeva
