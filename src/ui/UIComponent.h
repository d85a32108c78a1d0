#pragma once

#include "kernel/core/IRecycler.h"
#include "kernel/core/QoComponentBase.h"
#include "platform/uikit/stage/ScreenMatchMode.h"
#include "ui/UIEventArgs.h"
#include "ui/package/UIPackageSettings.h"

namespace Trunel::Engine {
class Camera;
}

namespace Trunel {

class UIManager;

/// Sets up the UI toolkit, loads its packages, hands out their images, and recycles the packages nobody uses.
///
/// A package goes by the asset path of its descriptor. Every request takes one reference to its package, which the
/// requester gives back unless the request fails. A request is answered once, possibly inside the call: first through
/// its callbacks, then by the event. Requests throw QoException before InitComponent.
class UIComponent : public QoComponentBase, public IRecycler {
public:
    UIComponent();
    ~UIComponent() override;

    void Describe(Engine::Fields& fields) override;
    /// A second call starts afresh: the packages of the first go, and its open requests are not answered.
    void InitComponent() override;

    void AddPackageAsync(const std::string& descFilePath, LoadUIPackageCallbacks callbacks = {},
                         UserData userData = {});
    void RemovePackage(const std::string& descFilePath);

    /// Every caller gets a sprite of its own.
    void LoadPackageSprite(const std::string& descFilePath, const std::string& spriteName,
                           LoadUISpriteCallbacks callbacks = {}, UserData userData = {});
    /// Destroys the sprite. Does nothing for one that was not handed out under these names.
    void UnloadPackageSprite(const std::string& descFilePath, const std::string& spriteName,
                             Engine::Handle<Engine::Sprite> sprite);

    void LoadPackageTexture(const std::string& descFilePath, const std::string& textureName,
                            LoadUITextureCallbacks callbacks = {}, UserData userData = {});
    void UnloadPackageTexture(const std::string& descFilePath, const std::string& textureName);

    void GC() override;

    // Loads that are running keep the values they started with.
    void SetUiKitRootPath(std::string path);
    void SetUiKitTailName(std::string tailName);
    void SetPreloadAtlasTailNames(std::vector<std::string> tailNames);
    void SetCheckRecycleUIPackageIntervalSec(float seconds);

    EventHandler<UIComponent, LoadUIPackageSuccessEventArgs> LoadUIPackageSuccess;
    EventHandler<UIComponent, LoadUIPackageFailureEventArgs> LoadUIPackageFailure;
    EventHandler<UIComponent, LoadUISpriteSuccessEventArgs> LoadUISpriteSuccess;
    EventHandler<UIComponent, LoadUISpriteFailureEventArgs> LoadUISpriteFailure;
    EventHandler<UIComponent, LoadUITextureSuccessEventArgs> LoadUITextureSuccess;
    EventHandler<UIComponent, LoadUITextureFailureEventArgs> LoadUITextureFailure;

protected:
    // The steps of InitComponent, in order.
    /// Without a camera among the settings, the stage makes one of its own.
    virtual void InitStageCamera();
    virtual void InitUiKitSound();
    virtual void InitUiKitInputKeyboard() {}
    virtual void InitDefaultFont();
    virtual void InitUIManager();

private:
    void OnFrame() override;

    void ApplySettings();

    Engine::Handle<Engine::Camera> m_Camera;
    int m_DesignResolutionX = 1080;
    int m_DesignResolutionY = 1920;
    UiKit::ScreenMatchMode m_ScreenMatchMode = UiKit::ScreenMatchMode::MatchWidthOrHeight;
    std::string m_DefaultFont;
    UIPackageSettings m_PackageSettings;
    float m_CheckRecycleUIPackageIntervalSec = 60;
    bool m_UseUiKitSound = false;

    std::unique_ptr<UIManager> m_UIManager;
};

} // namespace Trunel
