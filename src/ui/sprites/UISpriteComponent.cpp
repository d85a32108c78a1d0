/*
 * Shows one package image at a time as a quad, made of a mesh of its own and a material shared per
 * shader and atlas. SetUISprite records the wanted names and asks UIComponent for the texture;
 * success builds the mesh and attaches the material, while failure logs a warning and releases
 * everything. The recorded names mark that an image is shown or on its way. The texture and the
 * material are both loans, which ReleaseUISprite returns before another image is requested.
 */
#include "ui/sprites/UISpriteComponent.h"

#include "kernel/core/GameEntry.h"
#include "kernel/log/Log.h"
#include "platform/engine/render/Texture2D.h"
#include "platform/engine/scene/Fields.h"
#include "platform/engine/scene/SceneObject.h"
#include "presentation/sprites/SpriteHelper.h"
#include "resource/ResourceComponent.h"
#include "ui/UIComponent.h"

namespace Trunel {

void UISpriteComponent::SetUISprite(const std::string& descFilePath, const std::string& spriteName)
{
    if (m_DescFilePath == descFilePath && m_SpriteName == spriteName)
        return;
    ReleaseUISprite();
    m_DescFilePath = descFilePath;
    m_SpriteName = spriteName;
    try {
        Request(descFilePath, spriteName);
    } catch (...) {
        // Otherwise the recorded names would stay, and another call for the same image would
        // return early with nothing shown.
        ReleaseUISprite();
        throw;
    }
}

void UISpriteComponent::ReleaseUISprite()
{
    if (!m_DescFilePath)
        return;
    m_DescFilePath.reset();
    m_SpriteName.reset();
    // An answer that is still under way now counts as unwanted: its success only gives the texture
    // back.
    m_Request.End();
    if (m_MeshRenderer)
        m_MeshRenderer->SetMaterial(nullptr);
    m_Mesh->Clear();
    m_SharedMaterial.GiveBack();
    m_Package.GiveBack();
}

void UISpriteComponent::SetColor(float r, float g, float b, float a)
{
    m_Color = {r, g, b, a};
    m_Mesh->SetColor(m_Color);
}

void UISpriteComponent::RefreshSortingLayer()
{
    GetMeshRenderer().SetSortingLayerID(SortingLayerID);
}

void UISpriteComponent::RefreshOrderInLayer()
{
    GetMeshRenderer().SetSortingOrder(OrderInLayer);
}

void UISpriteComponent::Describe(Engine::Fields& fields)
{
    Behaviour::Describe(fields);
    fields("Shader", m_Shader);
    fields("PixelPerUnit", m_PixelPerUnit);
    fields("Pivot", m_Pivot);
    fields("SortingLayerID", SortingLayerID);
    fields("OrderInLayer", OrderInLayer);
    fields("MeshFilter", m_MeshFilter);
    fields("MeshRenderer", m_MeshRenderer);
}

void UISpriteComponent::OnCreate()
{
    if (!m_MeshFilter)
        m_MeshFilter = GetSceneObject().GetOrAddComponent<Engine::MeshFilter>();
    m_Mesh->SetName(GetName());
    m_MeshFilter->SetMesh(m_Mesh);
    RefreshSortingLayer();
    RefreshOrderInLayer();
}

void UISpriteComponent::OnDestroyed()
{
    // This clears the mesh, so it has to come before the mesh is destroyed.
    ReleaseUISprite();
    Engine::DestroyImmediate(m_Mesh.get());
}

void UISpriteComponent::Request(const std::string& descFilePath, const std::string& spriteName)
{
    // The package reference is ours only once the request has succeeded: one that fails gives it back itself. So a
    // request that is no longer wanted runs to its end, and gives the reference back then.
    auto& ui = GameEntry::RequireComponent<UIComponent>();
    const auto onSuccess = [this, ui = Engine::Handle(ui), self = Engine::Handle(this), request = m_Request.Watch()](
                               const std::string& path, const std::string& name, const auto& image, auto&&...) {
        const auto giveBack = [path, name](UIComponent& lender) { lender.UnloadPackageTexture(path, name); };
        // The texture was lent even if the component is gone or wants another image by now, so it
        // goes back under the names it was loaded with, not the current ones.
        if (!self || !request.IsAlive()) {
            giveBack(*ui);
            return;
        }
        // Held before the quad is built, so that ReleaseUISprite can still return it if building
        // throws.
        m_Package.Hold(*ui, giveBack);
        OnLoadUITextureSuccess(*image);
    };
    const auto onFailure = [this](const std::string& path, const std::string& name, const std::string& error,
                                  const UserData&) { OnLoadUITextureFailure(path, name, error); };
    // Only the failure handler is bound to the request. The success handler must also run for a
    // request that has ended, since it returns the texture.
    ui.LoadPackageTexture(descFilePath, spriteName, {onSuccess, m_Request.Bind(onFailure)});
}

void UISpriteComponent::OnLoadUITextureSuccess(const UiKitTexture& image)
{
    RebuildMesh(image);
    RefreshMaterial(image);
}

void UISpriteComponent::OnLoadUITextureFailure(const std::string& descFilePath, const std::string& spriteName,
                                               const std::string& errorMessage)
{
    Log::Warning(
        "[Trunel] {0} UISpriteComponent SetUISprite Failed, descFilePath:{1}, spriteName:{2}, errorMessage:{3}",
        GetName(), descFilePath, spriteName, errorMessage);
    ReleaseUISprite();
}

void UISpriteComponent::RebuildMesh(const UiKitTexture& image)
{
    // At 100 pixels per unit, an image of 200 by 50 pixels becomes a quad of 2 by 0.5 units.
    const Vector2 size = Vector2(image.GetWidth(), image.GetHeight()) / static_cast<float>(m_PixelPerUnit);
    auto vertices = SpriteHelper::MakePlane(size, m_Pivot, m_Color);
    for (Engine::Vertex& vertex : vertices)
        vertex.Uv = image.ToUV(vertex.Uv);
    m_Mesh->SetGeometry(vertices, Engine::QuadTriangles);
}

void UISpriteComponent::RefreshMaterial(const UiKitTexture& image)
{
    const auto& atlas = image.GetNativeTexture();
    if (!m_Shader || !atlas)
        return;
    // Images from the same atlas get the same key, and so share one material for each shader.
    const std::string key = std::to_string(atlas->GetInstanceID());
    auto& resources = GameEntry::RequireComponent<ResourceComponent>();
    const auto material = resources.LoadSharedMaterial(*m_Shader, key);
    // The shader and key are captured by value, so the material is returned under what it was
    // loaded with.
    m_SharedMaterial.Hold(
        resources, [shader = m_Shader, key](ResourceComponent& lender) { lender.UnloadSharedMaterial(*shader, key); });
    if (!material->GetMainTexture())
        material->SetMainTexture(atlas);
    GetMeshRenderer().SetMaterial(material);
}

Engine::MeshRenderer& UISpriteComponent::GetMeshRenderer()
{
    if (!m_MeshRenderer)
        m_MeshRenderer = GetSceneObject().GetOrAddComponent<Engine::MeshRenderer>();
    return *m_MeshRenderer;
}

} // namespace Trunel
