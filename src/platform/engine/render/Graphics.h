#pragma once

#include "platform/base/Event.h"
#include "platform/engine/render/PipelineSettings.h"
#include "platform/engine/render/backend/DrawList.h"

namespace Trunel::Engine {

class SceneObject;

/// The screen shows the cameras, then the overlays, then the canvases.
class Graphics {
public:
    /// The settings in use. There are some from the start; null draws by the defaults.
    static const std::shared_ptr<PipelineSettings>& GetPipeline();
    static void SetPipeline(std::shared_ptr<PipelineSettings> pipeline);

    /// Raised whenever the screen is drawn, with a painter in pixels from the top left. Without a window that is only
    /// when someone asks for pixels.
    static Event<Painter&>& OnOverlay();

    /// Hides an object and all below it from the cameras, because its host draws it with Painter::DrawObject.
    static void SetHosted(const SceneObject& object, bool isHosted);
    static bool IsHosted(const SceneObject& object);

    /// Lists the screen as it is now. Cameras with a target texture draw into it first.
    static void Record(FrameLists& frame);
    /// Draws the screen as it is now, with or without a window.
    static Image CaptureScreen();
};

} // namespace Trunel::Engine
