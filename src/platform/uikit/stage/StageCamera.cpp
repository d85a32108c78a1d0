/*
 * Hands the camera on its scene object to the stage whenever it is enabled; without a camera it
 * does nothing.
 */
#include "platform/uikit/stage/StageCamera.h"

#include "platform/engine/render/Camera.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/uikit/stage/Stage.h"

namespace Trunel::UiKit {

void StageCamera::OnEnable()
{
    if (auto* camera = GetSceneObject().GetComponent<Engine::Camera>())
        Stage::Get().SetCamera(*camera);
}

} // namespace Trunel::UiKit
