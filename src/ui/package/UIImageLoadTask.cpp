/*
 * Answers requests for single images of a UI package, as sprites or as toolkit textures, with the
 * same code for both. The manager keeps one task per image; a second request for a running one
 * joins it. A task gets its package first, then the image's texture, makes one result per caller
 * and reports back to the manager, which removes it from the table and has it answer. Each caller
 * holds a package reference, which a failed request gives back or loses with the package.
 */
#include "ui/package/UIImageLoadTask.h"

#include "kernel/log/Log.h"
#include "platform/engine/render/Sprite.h"
#include "platform/engine/render/Texture2D.h"
#include "ui/package/UIPackageLoadTaskManager.h"
#include "ui/package/UIPackageReference.h"

namespace Trunel {
namespace {

/// What sets the two kinds of request apart.
template <class Image>
struct ImageKind;

template <>
struct ImageKind<UiKitTexture> {
    static constexpr std::string_view PackageError =
        "[Trunel] Load UITexture Package Error: {0}, {1}, Error Message: {2}";
    static constexpr std::string_view TextureError =
        "[Trunel] Load UITexture UiKitTexture Error: {0}, {1}, Error Message: {2}";

    // Every caller gets the same texture, and the package record keeps no note of it.
    static std::shared_ptr<UiKitTexture> HandOut(const std::shared_ptr<UiKitTexture>& texture,
                                                 const std::string& /*name*/, UIPackageObject& /*record*/)
    {
        return texture;
    }
};

template <>
struct ImageKind<Engine::Sprite> {
    static constexpr std::string_view PackageError =
        "[Trunel] Load UISprite Package Error: {0}, {1}, Error Message: {2}";
    static constexpr std::string_view TextureError =
        "[Trunel] Load UISprite UiKitTexture Error: {0}, {1}, Error Message: {2}";

    // Each call makes a sprite of its own and enters it in the record under its image name, where
    // UIManager::UnloadPackageSprite later looks for it.
    static std::shared_ptr<Engine::Sprite> HandOut(const std::shared_ptr<UiKitTexture>& texture,
                                                   const std::string& name, UIPackageObject& record)
    {
        // A sprite cannot turn, so that of a rotated image shows it as it lies in the atlas.
        auto sprite =
            std::make_shared<Engine::Sprite>(texture->GetNativeTexture(), texture->GetPixelRect(), Vector2(0.5F));
        record.AddSprite(name, sprite);
        return sprite;
    }
};

// A path "ui/main" and a name "icon" give "ui/main|icon". Sprites and textures may share a key,
// because each kind has a manager with its own table.
std::string GenUIImageKey(const std::string& descFilePath, const std::string& name)
{
    return TextUtil::Format("{0}|{1}", descFilePath, name);
}

} // namespace

template <class Image>
Pooled<UIImageLoadTask<Image>> UIImageLoadTask<Image>::Create(std::string descFilePath, std::string name,
                                                              UIContext context, UIImageLoadTaskManager<Image>& manager)
{
    Pooled<UIImageLoadTask> task = ReferencePool::Acquire<UIImageLoadTask>();
    task->m_DescFilePath = std::move(descFilePath);
    task->m_Name = std::move(name);
    task->m_UIContext = context;
    task->m_Manager = &manager;
    return task;
}

template <class Image>
void UIImageLoadTask<Image>::Start(CallbackInfo caller)
{
    m_CallbackInfos.push_back(std::move(caller));
    // Noted before the package is requested, so that Join can tell whether the package has failed
    // since.
    m_PackageFailuresAtStart = m_UIContext.Packages->GetFailureCount(m_DescFilePath);
    // A package that is already there leads straight to the texture, and the whole request may be
    // answered before this call returns.
    if (m_UIContext.Packages->AllotUIPackageObject(m_DescFilePath)) {
        LoadUiKitTextureFromUIPackageObject();
        return;
    }
    m_State = UIImageLoadTaskState::LoadDescFile;
    const auto onSuccess = [this](const auto&...) { LoadUiKitTextureFromUIPackageObject(); };
    const auto onFailure = [this](const std::string&, const std::string& error, const UserData&) {
        DoLoadDescFileFailure(error);
    };
    // Both callbacks capture this, so they are bound to the lifetime of the task.
    const Lifetime& lifetime = this->GetLifetime();
    m_UIContext.PackageLoads->LoadUIPackage(m_DescFilePath, {lifetime.Bind(onSuccess), lifetime.Bind(onFailure)}, {});
}

template <class Image>
void UIImageLoadTask<Image>::Join(CallbackInfo caller)
{
    m_CallbackInfos.push_back(std::move(caller));
    // The package may just have failed and dropped its references, with this task still to hear of it.
    UIPackageReference& packages = *m_UIContext.Packages;
    // If the count was 2 at the start and is 3 now, a reference added here would never be given
    // back, as the package failure path releases none. The caller is still answered, with that
    // failure.
    if (packages.GetFailureCount(m_DescFilePath) == m_PackageFailuresAtStart)
        packages.AddUIPackageRef(m_DescFilePath, 1);
}

template <class Image>
void UIImageLoadTask<Image>::RunCompleteCallbacks(const LoadUIImageCallbacks<Image>& listener)
{
    std::size_t index = 0;
    AnswerAll(m_CallbackInfos, [&](const CallbackInfo& caller) {
        for (const auto* callbacks : {&caller.Callbacks, &listener}) {
            // The caller and the listener are guarded separately, so that an exception from the
            // first does not keep the second from hearing the answer.
            Engine::Guarded([&] {
                if (m_State == UIImageLoadTaskState::Success)
                    Call(callbacks->OnSuccess, m_DescFilePath, m_Name, m_Images[index], caller.GetDuration(),
                         caller.UserData);
                else
                    Call(callbacks->OnFailure, m_DescFilePath, m_Name, m_ErrorMessage, caller.UserData);
            });
        }
        // Results were made in the order of the callers, so the index has to advance once per
        // caller, not once per callback.
        ++index;
    });
}

template <class Image>
void UIImageLoadTask<Image>::LoadUiKitTextureFromUIPackageObject()
{
    m_State = UIImageLoadTaskState::LoadUiKitTexture;
    // Looked up afresh, since the package may have gone between its load and this step.
    if (UIPackageObject* record = m_UIContext.Packages->GetUIPackageObject(m_DescFilePath))
        record->LoadTextureItemAsset(m_Name,
                                     this->GetLifetime().Bind(this, &UIImageLoadTask::OnUiKitTextureLoadComplete));
    else
        DoLoadUiKitTextureFailure(UIPackageObject::DescribeLostTexture(m_DescFilePath, m_Name));
}

template <class Image>
void UIImageLoadTask<Image>::OnUiKitTextureLoadComplete(const std::shared_ptr<UiKitTexture>& uiKitTexture,
                                                        const std::string& errorMessage)
{
    if (!uiKitTexture) {
        DoLoadUiKitTextureFailure(errorMessage);
        return;
    }
    // Those who were told before may have given back more references than they had.
    UIPackageObject* record = m_UIContext.Packages->GetUIPackageObject(m_DescFilePath);
    // Both are needed to hand out an image: a sprite is cut from the native texture and entered in
    // the record.
    if (!record || !uiKitTexture->GetNativeTexture()) {
        DoLoadUiKitTextureFailure(UIPackageObject::DescribeLostTexture(m_DescFilePath, m_Name));
        return;
    }
    // Three callers get three entries, either separate sprites or the same texture three times.
    // All are made before anyone is told, so what a callback does to the package cannot affect the
    // results of those after it.
    while (m_Images.size() < m_CallbackInfos.size())
        m_Images.push_back(ImageKind<Image>::HandOut(uiKitTexture, m_Name, *record));
    Complete(UIImageLoadTaskState::Success);
}

template <class Image>
void UIImageLoadTask<Image>::DoLoadDescFileFailure(const std::string& errorMessage)
{
    // The references went with the package's load.
    Log::Warning(ImageKind<Image>::PackageError, m_DescFilePath, m_Name, errorMessage);
    m_ErrorMessage = errorMessage;
    Complete(UIImageLoadTaskState::LoadDescFileFailure);
}

template <class Image>
void UIImageLoadTask<Image>::DoLoadUiKitTextureFailure(const std::string& errorMessage)
{
    Log::Warning(ImageKind<Image>::TextureError, m_DescFilePath, m_Name, errorMessage);
    m_ErrorMessage = errorMessage;
    // Start and Join took one reference for each caller, and a caller who is told of a failure has
    // no image to give back for it. With three callers, three references are released.
    m_UIContext.Packages->SubUIPackageRef(m_DescFilePath, static_cast<int>(m_CallbackInfos.size()));
    Complete(UIImageLoadTaskState::LoadUiKitTextureFailure);
}

template <class Image>
void UIImageLoadTask<Image>::Complete(UIImageLoadTaskState state)
{
    m_State = state;
    // The manager gives up the task during this call, so neither this method nor those that end
    // with it may touch a member afterwards.
    m_Manager->OnTaskComplete(*this);
}

template <class Image>
void UIImageLoadTaskManager<Image>::Load(const std::string& descFilePath, const std::string& name,
                                         LoadUIImageCallbacks<Image> callbacks, UserData userData)
{
    // An image without a running request gets an empty slot here, which is filled below.
    Pooled<UIImageLoadTask<Image>>& task = m_Tasks[GenUIImageKey(descFilePath, name)];
    if (task) {
        task->Join({std::move(callbacks), std::move(userData)});
        return;
    }
    // The task must be in the table before it starts, since an answer that comes at once looks for
    // its entry there. After Start the slot may be gone, so the reference must not be used again.
    task = UIImageLoadTask<Image>::Create(descFilePath, name, m_UIContext, *this);
    task->Start({std::move(callbacks), std::move(userData)});
}

template <class Image>
void UIImageLoadTaskManager<Image>::OnTaskComplete(UIImageLoadTask<Image>& finished)
{
    // Out of the table first: a callback may ask for the same image again.
    const auto entry = m_Tasks.extract(GenUIImageKey(finished.GetDescFilePath(), finished.GetName()));
    // The extracted entry owns the task until the callbacks have run. A new request for the same
    // image made by one of them gets a new task.
    entry.mapped()->RunCompleteCallbacks(m_Listener);
}

// The member functions are defined in this file, so a further kind of image needs a line here as
// well as its own ImageKind.
template class UIImageLoadTaskManager<Engine::Sprite>;
template class UIImageLoadTaskManager<UiKitTexture>;

} // namespace Trunel
