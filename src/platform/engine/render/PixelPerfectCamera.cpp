/*
 * Sets the orthographic size of the camera on the same object so that a pixel of the art covers a
 * whole number of screen pixels. The setters fit at once, and OnLateFrame fits again when the
 * screen no longer has the size last fitted.
 */
#include "platform/engine/render/PixelPerfectCamera.h"

#include "platform/engine/app/Screen.h"
#include "platform/engine/render/Camera.h"
#include "platform/engine/scene/Fields.h"
#include "platform/engine/scene/SceneObject.h"

namespace Trunel::Engine {

void PixelPerfectCamera::SetReferenceResolution(Vector2Int resolution)
{
    m_ReferenceResolution = resolution;
    FitCamera();
}

void PixelPerfectCamera::SetAssetsPixelsPerUnit(int pixelsPerUnit)
{
    m_AssetsPixelsPerUnit = pixelsPerUnit;
    FitCamera();
}

void PixelPerfectCamera::Describe(Fields& fields)
{
    Behaviour::Describe(fields);
    fields("ReferenceResolution", m_ReferenceResolution);
    fields("AssetsPixelsPerUnit", m_AssetsPixelsPerUnit);
}

void PixelPerfectCamera::OnLateFrame()
{
    if (m_FittedScreen != Screen::GetSize())
        FitCamera();
}

void PixelPerfectCamera::FitCamera()
{
    auto* camera = GetSceneObject().GetComponent<Camera>();
    if (!camera || !IsEnabled()) {
        // A zero size matches no real screen, so OnLateFrame tries again.
        m_FittedScreen = {0, 0};
        return;
    }
    m_FittedScreen = Screen::GetSize();
    // Integer division per axis: a 2560x1440 screen over 1280x720 gives 2, and 1920x1080 gives 1.
    // The smaller axis decides, and a screen below the reference still gets 1.
    const Vector2Int fits = m_FittedScreen / glm::max(m_ReferenceResolution, 1);
    const auto zoom = static_cast<float>(std::max(std::min(fits.x, fits.y), 1));
    const auto pixelsPerUnit = static_cast<float>(std::max(m_AssetsPixelsPerUnit, 1));
    // With height 1440, zoom 2 and 100 pixels per unit this is 3.6, half the height of the view in
    // units.
    camera->SetOrthographicSize(static_cast<float>(m_FittedScreen.y) / (2 * zoom * pixelsPerUnit));
}

} // namespace Trunel::Engine
