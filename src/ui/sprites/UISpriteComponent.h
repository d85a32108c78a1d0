#pragma once

#include "platform/base/Strings.h"
#include "platform/engine/render/MeshRenderer.h"
#include "platform/uikit/UiKitTexture.h"
#include "presentation/sprites/Loan.h"

namespace Trunel {

/// Shows an image of a UI package as a quad in the world. It brings its own MeshFilter and MeshRenderer.
class UISpriteComponent : public Engine::Behaviour {
public:
    // Applied by RefreshSortingLayer and RefreshOrderInLayer.
    int SortingLayerID = 0;
    int OrderInLayer = 0;

    /// The quad appears once the image has loaded. Does nothing for the image that is shown or on its way.
    void SetUISprite(const std::string& descFilePath, const std::string& spriteName);
    void ReleaseUISprite();

    Color GetColor() const { return m_Color; }
    void SetColor(float r, float g, float b, float a);
    void RefreshSortingLayer();
    void RefreshOrderInLayer();

    void Describe(Engine::Fields& fields) override;

private:
    void OnCreate() override;
    void OnDestroyed() override;

    void Request(const std::string& descFilePath, const std::string& spriteName);
    void OnLoadUITextureSuccess(const UiKitTexture& image);
    void OnLoadUITextureFailure(const std::string& descFilePath, const std::string& spriteName,
                                const std::string& errorMessage);
    void RebuildMesh(const UiKitTexture& image);
    void RefreshMaterial(const UiKitTexture& image);
    Engine::MeshRenderer& GetMeshRenderer();

    std::shared_ptr<Engine::Shader> m_Shader;
    int m_PixelPerUnit = 100;
    Vector2 m_Pivot{0.5F};
    Color m_Color;

    Engine::Handle<Engine::MeshFilter> m_MeshFilter;
    Engine::Handle<Engine::MeshRenderer> m_MeshRenderer;
    std::shared_ptr<Engine::Mesh> m_Mesh = std::make_shared<Engine::Mesh>();

    NullableString m_DescFilePath;
    NullableString m_SpriteName;
    /// Ends when the image that was asked for is no longer wanted.
    Lifetime m_Request;
    Loan m_Package;
    Loan m_SharedMaterial;
};

} // namespace Trunel
