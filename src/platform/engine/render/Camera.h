#pragma once

#include "platform/engine/render/RenderTexture.h"
#include "platform/engine/scene/Behaviour.h"

namespace Trunel::Engine {

/// Looks along its object's z axis, and fills the screen or its target texture. Cameras draw in order of depth.
///
/// A screen point is in pixels and a viewport point in fractions of the picture, both from the bottom left. Their z
/// is the distance in front of the camera.
class Camera final : public Behaviour {
public:
    Camera();

    /// The first running camera of the active scene whose object is tagged "MainCamera", else the first such camera
    /// of any scene; null when there is none.
    static Camera* GetMain();

    bool IsOrthographic() const { return m_IsOrthographic; }
    void SetOrthographic(bool isOrthographic) { m_IsOrthographic = isOrthographic; }
    /// Half the height of an orthographic view.
    float GetOrthographicSize() const { return m_OrthographicSize; }
    void SetOrthographicSize(float size) { m_OrthographicSize = size; }
    /// The vertical angle of a perspective view.
    float GetFieldOfView() const { return m_FieldOfView; }
    void SetFieldOfView(float degrees) { m_FieldOfView = degrees; }
    float GetNearClipPlane() const { return m_NearClipPlane; }
    void SetNearClipPlane(float distance) { m_NearClipPlane = distance; }
    float GetFarClipPlane() const { return m_FarClipPlane; }
    void SetFarClipPlane(float distance) { m_FarClipPlane = distance; }

    float GetDepth() const { return m_Depth; }
    void SetDepth(float depth) { m_Depth = depth; }
    /// One bit for each layer of scene objects that the camera sees.
    int GetCullingMask() const { return m_CullingMask; }
    void SetCullingMask(int mask) { m_CullingMask = mask; }
    /// A camera that does not clear to its background colour draws over those before it.
    bool IsClearing() const { return m_IsClearing; }
    void SetClearing(bool isClearing) { m_IsClearing = isClearing; }
    Color GetBackgroundColor() const { return m_BackgroundColor; }
    void SetBackgroundColor(Color color) { m_BackgroundColor = color; }

    /// Null is the screen.
    const std::shared_ptr<RenderTexture>& GetTargetTexture() const { return m_TargetTexture; }
    void SetTargetTexture(std::shared_ptr<RenderTexture> target) { m_TargetTexture = std::move(target); }
    Vector2Int GetPixelSize() const;
    int GetPixelWidth() const { return GetPixelSize().x; }
    int GetPixelHeight() const { return GetPixelSize().y; }
    /// Width over height.
    float GetAspect() const;

    Matrix4 GetWorldToCamera() const;
    Matrix4 GetProjection() const;

    Vector3 WorldToViewportPoint(Vector3 world) const;
    Vector3 WorldToScreenPoint(Vector3 world) const;
    Vector3 ViewportToWorldPoint(Vector3 point) const;
    Vector3 ScreenToWorldPoint(Vector3 point) const;
    /// Starts on the near plane.
    Ray ViewportPointToRay(Vector2 point) const;
    Ray ScreenPointToRay(Vector2 point) const;

    /// Draws into the target texture now, also when the camera is disabled. Does nothing without one.
    void Render();
    /// Covers the whole target of the painter with what the camera sees.
    void Draw(Painter& painter);

    void Describe(Fields& fields) override;

private:
    /// Half the width and height of the view at a distance.
    Vector2 GetHalfExtents(float distance) const;

    bool m_IsOrthographic = false;
    float m_OrthographicSize = 5;
    float m_FieldOfView = 60;
    float m_NearClipPlane = 0.3F;
    float m_FarClipPlane = 1000;
    float m_Depth = 0;
    int m_CullingMask = -1;
    bool m_IsClearing = true;
    Color m_BackgroundColor{0, 0, 0, 1};
    std::shared_ptr<RenderTexture> m_TargetTexture;
};

} // namespace Trunel::Engine
