#pragma once

#include "kernel/core/Callers.h"
#include "kernel/pool/ReferencePool.h"
#include "ui/UICallbacks.h"
#include "ui/package/UIContext.h"

namespace Trunel {

class UIPackageObject;
template <class Image>
class UIImageLoadTaskManager;

enum class UIImageLoadTaskState : std::uint8_t {
    Idle,
    LoadDescFile,
    LoadUiKitTexture,
    Success,
    LoadDescFileFailure,
    LoadUiKitTextureFailure
};

/// The request for one image of a package, as an engine sprite or as the toolkit's texture. It loads the package,
/// waits for the image's atlas, and answers everyone who has asked for the same meanwhile.
template <class Image>
class UIImageLoadTask : public Poolable<UIImageLoadTask<Image>> {
public:
    using CallbackInfo = Caller<LoadUIImageCallbacks<Image>>;

    static Pooled<UIImageLoadTask> Create(std::string descFilePath, std::string name, UIContext context,
                                          UIImageLoadTaskManager<Image>& manager);

    // Each takes a package reference for the caller.
    void Start(CallbackInfo caller);
    void Join(CallbackInfo caller);

    /// Each caller, followed by `listener`.
    void RunCompleteCallbacks(const LoadUIImageCallbacks<Image>& listener);

    const std::string& GetDescFilePath() const { return m_DescFilePath; }
    const std::string& GetName() const { return m_Name; }

private:
    void LoadUiKitTextureFromUIPackageObject();
    void OnUiKitTextureLoadComplete(const std::shared_ptr<UiKitTexture>& uiKitTexture, const std::string& errorMessage);
    void DoLoadDescFileFailure(const std::string& errorMessage);
    void DoLoadUiKitTextureFailure(const std::string& errorMessage);
    void Complete(UIImageLoadTaskState state);

    UIContext m_UIContext;
    UIImageLoadTaskManager<Image>* m_Manager = nullptr;
    std::string m_DescFilePath;
    std::string m_Name;
    UIImageLoadTaskState m_State = UIImageLoadTaskState::Idle;
    int m_PackageFailuresAtStart = 0;
    std::vector<CallbackInfo> m_CallbackInfos;
    /// On success, one for each caller.
    std::vector<std::shared_ptr<Image>> m_Images;
    std::string m_ErrorMessage;
};

/// Keeps one request running per image.
template <class Image>
class UIImageLoadTaskManager {
public:
    /// `listener` hears every answer, right after its caller.
    UIImageLoadTaskManager(UIContext context, LoadUIImageCallbacks<Image> listener)
        : m_UIContext(context), m_Listener(std::move(listener))
    {
    }

    void Load(const std::string& descFilePath, const std::string& name, LoadUIImageCallbacks<Image> callbacks,
              UserData userData);
    void OnTaskComplete(UIImageLoadTask<Image>& finished);

private:
    UIContext m_UIContext;
    LoadUIImageCallbacks<Image> m_Listener;
    StringMap<Pooled<UIImageLoadTask<Image>>> m_Tasks;
};

using UISpriteLoadTask = UIImageLoadTask<Engine::Sprite>;
using UISpriteLoadTaskState = UIImageLoadTaskState;
using UISpriteLoadTaskCallbackInfo = Caller<LoadUISpriteCallbacks>;
using UISpriteLoadTaskManager = UIImageLoadTaskManager<Engine::Sprite>;

using UITextureLoadTask = UIImageLoadTask<UiKitTexture>;
using UITextureLoadTaskState = UIImageLoadTaskState;
using UITextureLoadTaskCallbackInfo = Caller<LoadUITextureCallbacks>;
using UITextureLoadTaskManager = UIImageLoadTaskManager<UiKitTexture>;

} // namespace Trunel
