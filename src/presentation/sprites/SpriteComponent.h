#pragma once

#include "platform/engine/render/MeshRenderer.h"
#include "presentation/sprites/Loan.h"

namespace Trunel {

/// Shows a texture as a quad in the world, through a material shared with all who show that texture. It draws with the
/// MeshFilter and the MeshRenderer of its scene object, and adds them when they are missing.
class SpriteComponent : public Engine::Behaviour {
public:
    /// Null removes the material, and leaves the quad as it is.
    void SetTexture(std::shared_ptr<Engine::Texture> texture);
    /// The material that the shared ones are copies of.
    void SetMaterial(std::shared_ptr<Engine::Material> material);
    void SetColor(float r, float g, float b, float a);
    void SetPivot(float x, float y);
    void SetVisible(bool isVisible);
    /// Puts the texture on whatever material the renderer has.
    void RefreshMaterialTexture();

    const std::shared_ptr<Engine::Texture>& GetTexture() const { return m_Texture; }
    const std::shared_ptr<Engine::Material>& GetMaterial() const { return m_Material; }
    Color GetColor() const { return m_Color; }
    float GetPixelsPerUnit() const { return m_PixelsPerUnit; }
    Vector2 GetPivot() const { return m_Pivot; }

    // These change nothing of what is drawn.
    void StoreTexture(std::shared_ptr<Engine::Texture> texture) { m_Texture = std::move(texture); }
    void StoreMaterial(std::shared_ptr<Engine::Material> material) { m_Material = std::move(material); }

    void Describe(Engine::Fields& fields) override;

private:
    void OnCreate() override;
    void OnDestroyed() override;

    void RebuildMesh();
    void RefreshMaterial();
    void ReleaseMaterial();

    std::shared_ptr<Engine::Texture> m_Texture;
    std::shared_ptr<Engine::Material> m_Material;
    Color m_Color;
    float m_PixelsPerUnit = 100;
    Vector2 m_Pivot{0.5F};
    std::shared_ptr<Engine::Mesh> m_Mesh;
    Loan m_SharedMaterial;
};

} // namespace Trunel
