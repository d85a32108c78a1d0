/*
 * Maps between world, viewport and screen space, and draws the scene as one camera sees it. The
 * conversions rest on GetHalfExtents, which gives half the size of the view at a distance, so they
 * agree with the projection. Drawing fixes the view matrix first, then lets the pipeline's passes
 * set up, clears, and draws opaque and transparent renderers with passes before, between and after
 * them.
 */
#include "platform/engine/render/Camera.h"

#include "platform/engine/app/Screen.h"
#include "platform/engine/render/Graphics.h"
#include "platform/engine/render/Painter.h"
#include "platform/engine/render/PixelPerfectCamera.h"
#include "platform/engine/render/RenderQueue.h"
#include "platform/engine/render/Roster.h"
#include "platform/engine/scene/Fields.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/SceneObject.h"

#include <glm/ext/matrix_clip_space.hpp>

#include <algorithm>

namespace Trunel::Engine {
namespace {

std::vector<Renderer*> FindVisibleRenderers(int cullingMask)
{
    std::vector<Renderer*> renderers = Roster<Renderer>::GetRunning();
    std::erase_if(renderers, [&](const Renderer* renderer) {
        const SceneObject& object = renderer->GetSceneObject();
        // Bit n of the mask stands for layer n, so mask 5 shows layers 0 and 2. The list is a
        // copy, and erasing from it leaves the roster alone.
        return ((cullingMask >> object.GetLayer()) & 1) == 0 || Graphics::IsHosted(object);
    });
    return renderers;
}

/// The passes that the pipeline's features want for one drawing of one camera.
class CameraPasses {
public:
    explicit CameraPasses(Camera& camera) : m_Camera(camera), m_Pipeline(Graphics::GetPipeline())
    {
        // Without a pipeline the list of passes stays empty, and Notify and Execute do nothing.
        if (!m_Pipeline)
            return;
        for (const auto& feature : m_Pipeline->GetFeatures())
            feature->AddRenderPasses(camera, m_Passes);
    }

    void Notify(void (RenderPass::*step)(Camera&)) const
    {
        for (RenderPass* pass : m_Passes)
            (pass->*step)(m_Camera);
    }

    void Execute(RenderPassEvent event, Painter& painter) const
    {
        // Passes with the same event run in the order in which the features added them.
        for (RenderPass* pass : m_Passes) {
            if (pass->GetEvent() == event)
                pass->Execute(m_Camera, painter);
        }
    }

private:
    Camera& m_Camera;
    std::shared_ptr<PipelineSettings> m_Pipeline;
    std::vector<RenderPass*> m_Passes;
};

} // namespace

Camera::Camera()
{
    Roster<Camera>::Join(*this);
}

// Prefers a running camera with the tag in the active scene, then the first tagged one in any
// scene. Null when no running camera has the tag.
Camera* Camera::GetMain()
{
    std::vector<Camera*> tagged = Roster<Camera>::GetRunning();
    std::erase_if(tagged, [](const Camera* camera) { return camera->GetSceneObject().GetTag() != "MainCamera"; });
    // A scene loaded over another brings the view it was made for, while the camera before it may still run.
    const Scene& active = Scenes::GetActive();
    const auto own =
        std::ranges::find(tagged, &active, [](const Camera* camera) { return &camera->GetSceneObject().GetScene(); });
    if (own != tagged.end())
        return *own;
    return tagged.empty() ? nullptr : tagged.front();
}

Vector2Int Camera::GetPixelSize() const
{
    return m_TargetTexture ? m_TargetTexture->GetSize() : Screen::GetSize();
}

float Camera::GetAspect() const
{
    // Converted to floats before dividing, since whole numbers would turn 1920 / 1080 into 1.
    const Vector2 size = GetPixelSize();
    return size.x / size.y;
}

Matrix4 Camera::GetWorldToCamera() const
{
    // The object's scale plays no part.
    Matrix4 view = glm::mat4_cast(glm::conjugate(glm::normalize(GetTransform().GetRotation())));
    // The last column is still (0, 0, 0, 1) here, so this turns the negated position into camera
    // space. For an unturned camera at z = -10, the world's origin comes out at z = 10, in front
    // of it.
    view[3] = view * Vector4(-GetTransform().GetPosition(), 1);
    return view;
}

Matrix4 Camera::GetProjection() const
{
    if (m_IsOrthographic) {
        const Vector2 half = GetHalfExtents(0);
        return glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, m_NearClipPlane, m_FarClipPlane);
    }
    constexpr float nearest = 0.001F;
    // A perspective projection divides by the near distance and needs it above 0, while the
    // orthographic one above takes the plane as it is.
    const float nearPlane = std::max(m_NearClipPlane, nearest);
    const Vector2 half = GetHalfExtents(nearPlane);
    return glm::frustumLH_NO(-half.x, half.x, -half.y, half.y, nearPlane, m_FarClipPlane);
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const
{
    const Vector3 seen = GetWorldToCamera() * Vector4(world, 1);
    // With an orthographic size of 5, a point 2.5 above the centre gets y = 0.5 + 0.5 * 2.5 / 5 =
    // 0.75. The z that is returned is the depth in front of the camera, negative behind it.
    return {0.5F + 0.5F * Vector2(seen) / GetHalfExtents(seen.z), seen.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const
{
    // The 1 leaves the depth as it is, in world units rather than pixels.
    return WorldToViewportPoint(world) * Vector3(GetPixelSize(), 1);
}

Vector3 Camera::ViewportToWorldPoint(Vector3 point) const
{
    // Undoes WorldToViewportPoint: y = 0.75 at size 5 gives (2 * 0.75 - 1) * 5 = 2.5. In
    // perspective the result depends on point.z, which has to be the depth and not 0.
    const Vector3 seen((2.0F * Vector2(point) - 1.0F) * GetHalfExtents(point.z), point.z);
    return GetTransform().GetPosition() + GetTransform().TransformDirection(seen);
}

Vector3 Camera::ScreenToWorldPoint(Vector3 point) const
{
    return ViewportToWorldPoint(point / Vector3(GetPixelSize(), 1));
}

Ray Camera::ViewportPointToRay(Vector2 point) const
{
    // The half extents at distance 1 are the slopes of the view's edges. With a field of view of
    // 90 degrees the top edge has slope 1, so its ray climbs at 45 degrees. Orthographic rays are
    // parallel and differ only in where they start on the near plane.
    const Vector2 slope = m_IsOrthographic ? Vector2(0) : (2.0F * point - 1.0F) * GetHalfExtents(1);
    return {ViewportToWorldPoint({point, m_NearClipPlane}),
            GetTransform().TransformDirection(glm::normalize(Vector3(slope, 1)))};
}

Ray Camera::ScreenPointToRay(Vector2 point) const
{
    return ViewportPointToRay(point / Vector2(GetPixelSize()));
}

void Camera::Render()
{
    // Without a target texture this does nothing.
    if (const auto target = m_TargetTexture)
        target->Draw(Painter::Whole, [this](Painter& painter) { Draw(painter); });
}

void Camera::Draw(Painter& painter)
{
    Matrix4 view = GetWorldToCamera();
    const auto* pixelPerfect = GetSceneObject().GetComponent<PixelPerfectCamera>();
    if (m_IsOrthographic && pixelPerfect && pixelPerfect->IsEnabled()) {
        // It is the corner of the view that has to lie on a whole pixel, not its centre.
        const Vector2 half = GetHalfExtents(0);
        const Vector2 pixel = 2.0F * half / Vector2(GetPixelSize());
        // With size 5 and 100 pixels in height a pixel is 0.1 units. An offset of -0.34 puts the
        // corner at 4.66, which rounds to 4.7 and gives -0.3. Depth is left alone.
        view[3] = {glm::round((Vector2(view[3]) + half) / pixel) * pixel - half, view[3].z, 1};
    }

    const CameraPasses passes(*this);
    // Setup comes before the clear and before the renderers are gathered, so what a pass changes
    // about them here still counts in this drawing.
    passes.Notify(&RenderPass::OnCameraSetup);
    if (m_IsClearing)
        painter.Clear(m_BackgroundColor);
    // The projection and the queue both take the snapped view, so that sorting matches what is
    // drawn.
    const auto inWorld = painter.Project(GetProjection() * view);
    const RenderQueue queue(FindVisibleRenderers(m_CullingMask), view);
    passes.Execute(RenderPassEvent::BeforeOpaques, painter);
    queue.DrawOpaque(painter);
    passes.Execute(RenderPassEvent::AfterOpaques, painter);
    queue.DrawTransparent(painter);
    passes.Execute(RenderPassEvent::AfterTransparents, painter);
    passes.Notify(&RenderPass::OnCameraCleanup);
}

void Camera::Describe(Fields& fields)
{
    Behaviour::Describe(fields);
    fields("Orthographic", m_IsOrthographic);
    fields("OrthographicSize", m_OrthographicSize);
    fields("FieldOfView", m_FieldOfView);
    fields("NearClipPlane", m_NearClipPlane);
    fields("FarClipPlane", m_FarClipPlane);
    fields("Depth", m_Depth);
    fields("CullingMask", m_CullingMask);
    fields("Clearing", m_IsClearing);
    fields("BackgroundColor", m_BackgroundColor);
}

Vector2 Camera::GetHalfExtents(float distance) const
{
    // The field of view is the full vertical angle in degrees: 60 at distance 10 gives 10 *
    // tan(30°), about 5.77. An orthographic view is the same size at each distance, which is why
    // callers may pass 0 for it.
    const float halfHeight =
        m_IsOrthographic ? m_OrthographicSize : distance * std::tan(m_FieldOfView / 2 * Math::DegreesToRadians);
    return {halfHeight * GetAspect(), halfHeight};
}

} // namespace Trunel::Engine
