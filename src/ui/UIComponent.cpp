#include "ui/UIComponent.h"

#include "kernel/core/Managers.h"
#include "platform/engine/render/Camera.h"
#include "platform/engine/scene/Fields.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/uikit/stage/Stage.h"
#include "platform/uikit/stage/StageCamera.h"
#include "ui/UIManager.h"

namespace Trunel {

UIComponent::UIComponent() = default;
UIComponent::~UIComponent() = default;

void UIComponent::Describe(Engine::Fields& fields)
{
    QoComponentBase::Describe(fields);
    fields("Camera", m_Camera);
    fields("DesignResolutionX", m_DesignResolutionX);
    fields("DesignResolutionY", m_DesignResolutionY);
    fields("ScreenMatchMode", m_ScreenMatchMode);
    fields("DefaultFont", m_DefaultFont);
    fields("UiKitRootPath", m_PackageSettings.UiKitRootPath);
    fields("UiKitTailName", m_PackageSettings.UiKitTailName);
    fields("PreloadAtlasTailNames", m_PackageSettings.PreloadAtlasTailNames);
    fields("CheckRecycleUIPackageIntervalSec", m_CheckRecycleUIPackageIntervalSec);
    fields("UseUiKitSound", m_UseUiKitSound);
}

void UIComponent::InitComponent()
{
    QoComponentBase::InitComponent();
    InitStageCamera();
    InitUiKitSound();
    InitUiKitInputKeyboard();
    InitDefaultFont();
    InitUIManager();
}

void UIComponent::AddPackageAsync(const std::string& descFilePath, LoadUIPackageCallbacks callbacks, UserData userData)
{
    Require(m_UIManager).GetPackageLoads().LoadUIPackage(descFilePath, std::move(callbacks), std::move(userData));
}

void UIComponent::RemovePackage(const std::string& descFilePath)
{
    Require(m_UIManager).GetPackages().SubUIPackageRef(descFilePath, 1);
}

void UIComponent::LoadPackageSprite(const std::string& descFilePath, const std::string& spriteName,
                                    LoadUISpriteCallbacks callbacks, UserData userData)
{
    Require(m_UIManager).GetSpriteLoads().Load(descFilePath, spriteName, std::move(callbacks), std::move(userData));
}

void UIComponent::UnloadPackageSprite(const std::string& descFilePath, const std::string& spriteName,
                                      Engine::Handle<Engine::Sprite> sprite)
{
    Require(m_UIManager).UnloadPackageSprite(descFilePath, spriteName, sprite);
}

void UIComponent::LoadPackageTexture(const std::string& descFilePath, const std::string& textureName,
                                     LoadUITextureCallbacks callbacks, UserData userData)
{
    Require(m_UIManager).GetTextureLoads().Load(descFilePath, textureName, std::move(callbacks), std::move(userData));
}

void UIComponent::UnloadPackageTexture(const std::string& descFilePath, const std::string& /*textureName*/)
{
    RemovePackage(descFilePath);
}

void UIComponent::GC()
{
    if (m_UIManager)
        m_UIManager->GetPackages().CheckRecycleUIPackage();
}

void UIComponent::SetUiKitRootPath(std::string path)
{
    m_PackageSettings.UiKitRootPath = std::move(path);
    ApplySettings();
}

void UIComponent::SetUiKitTailName(std::string tailName)
{
    m_PackageSettings.UiKitTailName = std::move(tailName);
    ApplySettings();
}

void UIComponent::SetPreloadAtlasTailNames(std::vector<std::string> tailNames)
{
    m_PackageSettings.PreloadAtlasTailNames = std::move(tailNames);
    ApplySettings();
}

void UIComponent::SetCheckRecycleUIPackageIntervalSec(float seconds)
{
    m_CheckRecycleUIPackageIntervalSec = seconds;
    ApplySettings();
}

void UIComponent::InitStageCamera()
{
    if (m_Camera)
        m_Camera->GetSceneObject().AddComponent<UiKit::StageCamera>();
    UiKit::Stage::Get().SetContentScaleFactor({m_DesignResolutionX, m_DesignResolutionY}, m_ScreenMatchMode);
}

void UIComponent::InitUiKitSound()
{
    if (m_UseUiKitSound)
        UiKit::Stage::Get().EnableSound();
}

void UIComponent::InitDefaultFont()
{
    UiKit::Stage::Get().SetDefaultFont(m_DefaultFont);
}

void UIComponent::InitUIManager()
{
    const auto raiser = [this](const auto& event) {
        return GetLifetime().Bind([this, &event](const auto&... values) { RaiseEvent(event, *this, values...); });
    };
    Trunel::Retire(m_UIManager);
    m_UIManager =
        std::make_unique<UIManager>(LoadUIPackageCallbacks{raiser(LoadUIPackageSuccess), raiser(LoadUIPackageFailure)},
                                    LoadUISpriteCallbacks{raiser(LoadUISpriteSuccess), raiser(LoadUISpriteFailure)},
                                    LoadUITextureCallbacks{raiser(LoadUITextureSuccess), raiser(LoadUITextureFailure)});
    ApplySettings();
}

void UIComponent::OnFrame()
{

    if (m_UIManager)
        m_UIManager->Update(Engine::Time::GetDeltaTime());
}

void UIComponent::ApplySettings()
{
    if (!m_UIManager)
        return;
    m_UIManager->GetPackageLoads().SetSettings(m_PackageSettings);
    m_UIManager->SetCheckRecycleUIPackageIntervalSec(m_CheckRecycleUIPackageIntervalSec);
}

} // namespace Trunel
