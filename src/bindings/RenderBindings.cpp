/*
 * Makes textures, sprites, materials, cameras, renderers and input available to Lua in the module
 * Engine, and the loading view and two sprite components in the module Trunel. BindRender opens
 * both modules on the same api and passes them to the helpers, one for each subject. Within a
 * helper, a base class is registered before the classes that name it, and shared members are
 * listed on the base alone. A property without a second function has no setter, so it is there for
 * reading.
 */
#include "platform/engine/effects/LineRenderer.h"
#include "platform/engine/effects/ParticleSystem.h"
#include "platform/engine/effects/TextLabel.h"
#include "platform/engine/input/Input.h"
#include "platform/engine/render/Camera.h"
#include "platform/engine/render/MeshRenderer.h"
#include "platform/engine/render/PixelPerfectCamera.h"
#include "platform/engine/render/SpriteRenderer.h"
#include "platform/lua/Binder.h"
#include "presentation/sprites/SpriteComponent.h"
#include "ui/loading/FirstLoadingView.h"
#include "ui/sprites/UISpriteComponent.h"

namespace Trunel::Bindings {
namespace {

using namespace Engine;

void BindImages(Lua::Module& module)
{
    // Each pair ties a Lua name to the C++ enumerator, so the numbers may change freely but a new
    // mode needs a new pair.
    module.Enum<FilterMode>("FilterMode", {{"Point", FilterMode::Point}, {"Bilinear", FilterMode::Bilinear}});
    module.Enum<WrapMode>("WrapMode", {{"Clamp", WrapMode::Clamp}, {"Repeat", WrapMode::Repeat}});
    // Width and Height have no setter; a script chooses the size when it constructs one of the two
    // classes below.
    module.Class<Texture, Asset>("Texture")
        .Property("Width", &Texture::GetWidth)
        .Property("Height", &Texture::GetHeight)
        .Property("FilterMode", &Texture::GetFilterMode, &Texture::SetFilterMode)
        .Property("WrapMode", &Texture::GetWrapMode, &Texture::SetWrapMode)
        .Method("GetPixel", &Texture::GetPixel);
    // SetPixel belongs to this class and GetPixel to Texture, so pixels of a RenderTexture can be
    // asked for but not set from a script.
    module.Class<Texture2D, Texture>("Texture2D")
        .Constructor<int, int>()
        .Method("SetPixel", &Texture2D::SetPixel)
        .Method("LoadImage", &Texture2D::LoadImage)
        .Method("EncodeToPng", &Texture2D::EncodeToPng);
    module.Class<RenderTexture, Texture>("RenderTexture").Constructor<int, int>();

    // A sprite is made from a texture alone or from a texture, a rectangle and a pivot. The single
    // default belongs to the last of the four parameters, so Sprite(texture, rect, pivot) gets
    // DefaultPixelsPerUnit while the first three must be given. The texture is held by shared
    // pointer and has to be a Texture2D. As no property here has a setter, a different rectangle
    // or pivot means a new sprite.
    module.Class<Sprite, Asset>("Sprite")
        .Constructor<std::shared_ptr<Texture2D>>()
        .Constructor<std::shared_ptr<Texture2D>, Rect, Vector2, float>({Sprite::DefaultPixelsPerUnit})
        .Property("Texture", &Sprite::GetTexture)
        .Property("Rect", &Sprite::GetRect)
        .Property("Pivot", &Sprite::GetPivot)
        .Property("PixelsPerUnit", &Sprite::GetPixelsPerUnit);

    // Find is a function of the class and needs no shader object; what it returns is the kind of
    // value the Material constructor takes.
    module.Class<Shader, Asset>("Shader").Function("Find", &Shader::Find);
    // Shader and MainTexture are properties, whereas colours, floats and texture offsets go
    // through Get and Set methods, because a property has no room for further arguments.
    module.Class<Material, Asset>("Material")
        .Constructor<std::shared_ptr<Shader>>()
        .Property("Shader", &Material::GetShader, &Material::SetShader)
        .Property("MainTexture", &Material::GetMainTexture, &Material::SetMainTexture)
        .Method("Clone", &Material::Clone)
        .Method("GetColor", &Material::GetColor)
        .Method("SetColor", &Material::SetColor)
        .Method("GetFloat", &Material::GetFloat)
        .Method("SetFloat", &Material::SetFloat)
        .Method("GetTextureOffset", &Material::GetTextureOffset)
        .Method("SetTextureOffset", &Material::SetTextureOffset);
}

void BindCameras(Lua::Module& module)
{
    // Main is static, so a script reads it from the class to get a camera without holding one.
    // PixelWidth, PixelHeight and Aspect have no setter. The flags pair an Is getter with a Set
    // setter, so Orthographic reads through IsOrthographic and writes through SetOrthographic.
    module.Class<Camera, Behaviour>("Camera")
        .StaticProperty("Main", &Camera::GetMain)
        .Property("Orthographic", &Camera::IsOrthographic, &Camera::SetOrthographic)
        .Property("OrthographicSize", &Camera::GetOrthographicSize, &Camera::SetOrthographicSize)
        .Property("FieldOfView", &Camera::GetFieldOfView, &Camera::SetFieldOfView)
        .Property("NearClipPlane", &Camera::GetNearClipPlane, &Camera::SetNearClipPlane)
        .Property("FarClipPlane", &Camera::GetFarClipPlane, &Camera::SetFarClipPlane)
        .Property("Depth", &Camera::GetDepth, &Camera::SetDepth)
        .Property("CullingMask", &Camera::GetCullingMask, &Camera::SetCullingMask)
        .Property("Clearing", &Camera::IsClearing, &Camera::SetClearing)
        .Property("BackgroundColor", &Camera::GetBackgroundColor, &Camera::SetBackgroundColor)
        .Property("TargetTexture", &Camera::GetTargetTexture, &Camera::SetTargetTexture)
        .Property("PixelWidth", &Camera::GetPixelWidth)
        .Property("PixelHeight", &Camera::GetPixelHeight)
        .Property("Aspect", &Camera::GetAspect)
        .Method("WorldToScreenPoint", &Camera::WorldToScreenPoint)
        .Method("ScreenToWorldPoint", &Camera::ScreenToWorldPoint)
        .Method("ScreenPointToRay", &Camera::ScreenPointToRay)
        .Method("Render", &Camera::Render);
    // No members of its own are bound; the entry gives the type a Lua name and makes Behaviour its
    // base.
    module.Class<PixelPerfectCamera, Behaviour>("PixelPerfectCamera");
}

void BindRenderers(Lua::Module& module)
{
    // Sorting and material are bound here once for the five renderer classes below. GetOwnMaterial
    // has a default of 0 for its last argument, so a script may leave that out. It is a method
    // beside the Material property, and the two call different C++ functions.
    module.Class<Renderer, Behaviour>("Renderer")
        .Property("SortingLayerID", &Renderer::GetSortingLayerID, &Renderer::SetSortingLayerID)
        .Property("SortingLayerName", &Renderer::GetSortingLayerName, &Renderer::SetSortingLayerName)
        .Property("SortingOrder", &Renderer::GetSortingOrder, &Renderer::SetSortingOrder)
        .Property("Material", &Renderer::GetMaterial, &Renderer::SetMaterial)
        .Method("GetOwnMaterial", &Renderer::GetOwnMaterial, {0});
    // This one names Component as its base, not Renderer, so it has none of the sorting or
    // material members.
    module.Class<MeshFilter, Component>("MeshFilter");
    module.Class<MeshRenderer, Renderer>("MeshRenderer");
    module.Class<SpriteRenderer, Renderer>("SpriteRenderer")
        .Property("Sprite", &SpriteRenderer::GetSprite, &SpriteRenderer::SetSprite)
        .Property("Color", &SpriteRenderer::GetColor, &SpriteRenderer::SetColor)
        .Property("FlipX", &SpriteRenderer::IsFlipX, &SpriteRenderer::SetFlipX)
        .Property("Size", &SpriteRenderer::GetSize, &SpriteRenderer::SetSize);

    module.Class<TextLabel, Renderer>("TextLabel")
        .Property("Text", &TextLabel::GetText, &TextLabel::SetText)
        .Property("Color", &TextLabel::GetColor, &TextLabel::SetColor)
        .Property("FontSize", &TextLabel::GetFontSize, &TextLabel::SetFontSize);
    // The lambda fixes the setter's argument as a vector of Vector3, which tells the binder what
    // to read from Lua whatever parameter type SetPositions declares. Assigning Positions hands
    // over the whole list in one call.
    module.Class<LineRenderer, Renderer>("LineRenderer")
        .Property("Positions", &LineRenderer::GetPositions,
                  [](LineRenderer& self, const std::vector<Vector3>& positions) { self.SetPositions(positions); })
        .Property("Width", &LineRenderer::GetWidth, &LineRenderer::SetWidth)
        .Property("Color", &LineRenderer::GetColor, &LineRenderer::SetColor);
    // Playing only reports the state; a script changes it by calling Play or Stop.
    module.Class<ParticleSystem, Renderer>("ParticleSystem")
        .Property("Playing", &ParticleSystem::IsPlaying)
        .Property("ParticleCount", &ParticleSystem::GetParticleCount)
        .Property("RandomSeed", &ParticleSystem::GetRandomSeed, &ParticleSystem::SetRandomSeed)
        .Property("SimulationSpeed", &ParticleSystem::GetSimulationSpeed, &ParticleSystem::SetSimulationSpeed)
        .Method("Play", &ParticleSystem::Play)
        .Method("Stop", &ParticleSystem::Stop);
}

void BindInput(Lua::Module& module)
{
    module.Enum<MouseButton>(
        "MouseButton", {{"Left", MouseButton::Left}, {"Right", MouseButton::Right}, {"Middle", MouseButton::Middle}});
    // Not an Enum, since the code of any character is a key too.
    module.Static("KeyCode")
        .Constant("Backspace", KeyCode::Backspace)
        .Constant("Tab", KeyCode::Tab)
        .Constant("Return", KeyCode::Return)
        .Constant("Escape", KeyCode::Escape)
        .Constant("Space", KeyCode::Space)
        .Constant("Delete", KeyCode::Delete)
        .Constant("UpArrow", KeyCode::UpArrow)
        .Constant("DownArrow", KeyCode::DownArrow)
        .Constant("RightArrow", KeyCode::RightArrow)
        .Constant("LeftArrow", KeyCode::LeftArrow);
    // Position and wheel are read as properties of the table, without a call, while buttons and
    // keys need an argument and so are functions. Each kind has the same three questions: held,
    // pressed and released.
    module.Static("Input")
        .StaticProperty("MousePosition", &Input::GetMousePosition)
        .StaticProperty("WheelDelta", &Input::GetWheelDelta)
        .Function("IsMouseButtonHeld", &Input::IsMouseButtonHeld)
        .Function("WasMouseButtonPressed", &Input::WasMouseButtonPressed)
        .Function("WasMouseButtonReleased", &Input::WasMouseButtonReleased)
        .Function("IsKeyHeld", &Input::IsKeyHeld)
        .Function("WasKeyPressed", &Input::WasKeyPressed)
        .Function("WasKeyReleased", &Input::WasKeyReleased);
}

void BindRuntime(Lua::Module& module)
{
    module.Class<FirstLoadingView, Behaviour>("FirstLoadingView").Method("TryDestroy", &FirstLoadingView::TryDestroy);

    // Assigning Texture or Material runs StoreTexture or StoreMaterial, while the methods
    // SetTexture and SetMaterial are different C++ functions, so the two ways are not
    // interchangeable. Color and Pivot have no setter as properties and change through SetColor
    // and SetPivot.
    module.Class<SpriteComponent, Behaviour>("SpriteComponent")
        .Property("Texture", &SpriteComponent::GetTexture, &SpriteComponent::StoreTexture)
        .Property("Material", &SpriteComponent::GetMaterial, &SpriteComponent::StoreMaterial)
        .Property("Color", &SpriteComponent::GetColor)
        .Property("PixelsPerUnit", &SpriteComponent::GetPixelsPerUnit)
        .Property("Pivot", &SpriteComponent::GetPivot)
        .Method("SetTexture", &SpriteComponent::SetTexture)
        .Method("SetMaterial", &SpriteComponent::SetMaterial)
        .Method("SetColor", &SpriteComponent::SetColor)
        .Method("SetPivot", &SpriteComponent::SetPivot)
        .Method("SetVisible", &SpriteComponent::SetVisible);

    // Scripts use the names with the m_ prefix, though the C++ members have none, so the strings
    // must stay as they are. Writing one of these fields stores the number and runs no method of
    // the component; the two Refresh methods are separate calls that a script makes itself.
    module.Class<UISpriteComponent, Behaviour>("UISpriteComponent")
        .WritableField("m_SortingLayerID", &UISpriteComponent::SortingLayerID)
        .WritableField("m_OrderInLayer", &UISpriteComponent::OrderInLayer)
        .Method("SetUISprite", &UISpriteComponent::SetUISprite)
        .Method("ReleaseUISprite", &UISpriteComponent::ReleaseUISprite)
        .Method("SetColor", &UISpriteComponent::SetColor)
        .Method("GetColor", &UISpriteComponent::GetColor)
        .Method("RefreshSortingLayer", &UISpriteComponent::RefreshSortingLayer)
        .Method("RefreshOrderInLayer", &UISpriteComponent::RefreshOrderInLayer);
}

} // namespace

void BindRender(Lua::Api& api)
{
    // This module must outlive the four calls below, which take it by reference. A new engine type
    // belongs in one of those helpers, and a type of the game itself in BindRuntime, since the
    // module decides under which name scripts find it.
    Lua::Module engine(api, "Engine");
    BindImages(engine);
    BindCameras(engine);
    BindRenderers(engine);
    BindInput(engine);

    Lua::Module runtime(api, "Trunel");
    BindRuntime(runtime);
}

} // namespace Trunel::Bindings
