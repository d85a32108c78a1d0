/*
 * Lists the template files under a folder once at the start, then plays them by index from button
 * clicks or a timer. Playing only queues an asynchronous load. Each frame first runs the timer,
 * then turns finished loads into instances, and then moves the instances and drops those whose
 * time is up. An effect therefore appears some time after it was asked for, and several can be
 * rising at once.
 */
#include "presentation/tools/EffectPlayer.h"

#include "platform/engine/asset/AssetPath.h"
#include "platform/engine/asset/BuiltInResources.h"
#include "platform/engine/asset/Template.h"
#include "platform/engine/core/Console.h"
#include "platform/engine/core/Time.h"
#include "platform/engine/scene/Fields.h"
#include "presentation/effects/Progress.h"

#include <algorithm>
#include <array>

namespace Trunel {
namespace {

/// By name, and empty for a folder that cannot be listed.
std::vector<std::filesystem::directory_entry> ListFolder(const std::filesystem::path& folder)
{
    std::error_code error;
    std::vector<std::filesystem::directory_entry> entries(std::filesystem::directory_iterator(folder, error), {});
    // The order of directory iteration is unspecified, so sorting is what makes previous and next
    // predictable.
    std::ranges::sort(entries);
    return entries;
}

// Cuts the resources root, if there is one, and the extension. The path has to end with the
// extension, which is not checked here; ListTemplates stores no others. The result is a view into
// the argument's text and lives no longer than it.
std::string_view ToResourcePath(std::string_view templatePath)
{
    if (templatePath.starts_with(Engine::AssetPath::ResourcesRoot))
        templatePath.remove_prefix(Engine::AssetPath::ResourcesRoot.size());
    templatePath.remove_suffix(Engine::Template::Extension.size());
    return templatePath;
}

} // namespace

void EffectPlayer::ToggleAutoPlay()
{
    // The wait doubles as the switch: it has a value just while automatic play is on. Turning it
    // on plays an effect at once instead of after the first interval.
    if (m_AutoPlayWait)
        m_AutoPlayWait.reset();
    else
        AutoPlay();
}

void EffectPlayer::Describe(Engine::Fields& fields)
{
    Behaviour::Describe(fields);
    fields("FolderPath", m_FolderPath);
    fields("PreviousButton", m_PreviousButton);
    fields("ReplayButton", m_ReplayButton);
    fields("NextButton", m_NextButton);
    fields("AutoPlayButton", m_AutoPlayButton);
    fields("MoveDuration", m_MoveDuration);
    fields("MoveDistance", m_MoveDistance);
    fields("IntervalSeconds", m_IntervalSeconds);
}

void EffectPlayer::OnStart()
{
    ListTemplates(m_FolderPath);
    const std::array actions{std::pair(m_PreviousButton, &EffectPlayer::LoadPreviousEffect),
                             std::pair(m_ReplayButton, &EffectPlayer::PlayCurrentEffect),
                             std::pair(m_NextButton, &EffectPlayer::LoadNextEffect),
                             std::pair(m_AutoPlayButton, &EffectPlayer::ToggleAutoPlay)};
    for (const auto& [button, action] : actions) {
        // Buttons that were not assigned are skipped, so a scene may offer only some of the
        // actions.
        if (button)
            button->Clicked.Add(GetLifetime(), std::bind_front(action, this));
    }
}

void EffectPlayer::OnFrame()
{
    if (m_AutoPlayWait) {
        *m_AutoPlayWait -= Engine::Time::GetDeltaTime();
        if (*m_AutoPlayWait <= 0)
            AutoPlay();
    }
    ShowLoadedEffects();
    MoveEffects();
}

void EffectPlayer::OnDestroyed()
{
    for (const RisingEffect& effect : m_Effects)
        Engine::Destroy(effect.Instance.Get());
}

void EffectPlayer::ListTemplates(const std::filesystem::path& folder)
{
    const std::vector<std::filesystem::directory_entry> entries = ListFolder(folder);
    std::error_code error;
    // Two passes put a folder's own files before those of its subfolders, each group by name.
    for (const auto& entry : entries) {
        const std::string path = entry.path();
        const std::size_t start = path.find("Assets");
        // The path is kept from "Assets" on: "/work/Assets/Resources/a" becomes
        // "Assets/Resources/a", the form that ToResourcePath can shorten.
        if (entry.is_regular_file(error) && path.ends_with(Engine::Template::Extension) && start != std::string::npos)
            m_TemplatePaths.push_back(path.substr(start));
    }
    for (const auto& entry : entries) {
        // A link may lead back up.
        if (entry.is_directory(error) && !entry.is_symlink(error))
            ListTemplates(entry.path());
    }
}

void EffectPlayer::PlayEffectAt(int offset)
{
    const int count = static_cast<int>(m_TemplatePaths.size());
    if (count == 0)
        return;
    // Adding the count keeps the left side from going negative, as % would keep the sign. With 5
    // templates, index 0 and offset -1 this is (5 + 0 - 1) % 5 = 4, the last one.
    m_CurrentEffectIndex = (count + m_CurrentEffectIndex + offset) % count;
    m_Loads.push_back(Engine::BuiltInResources::LoadAsync(ToResourcePath(m_TemplatePaths[m_CurrentEffectIndex])));
}

void EffectPlayer::ShowLoadedEffects()
{
    // The list is emptied first, so that unfinished loads can be put back into it in their old
    // order while the loop walks the taken copy.
    for (auto& load : std::exchange(m_Loads, {})) {
        if (!load->IsDone()) {
            m_Loads.push_back(std::move(load));
            continue;
        }
        const std::shared_ptr<Engine::Asset>& asset = load->GetResult();
        Engine::Console::Info("Effect: " + (asset ? asset->GetName() : "none"));
        // A load that gave nothing, or an asset of another kind, is logged above but makes no
        // instance.
        if (const auto* effect = dynamic_cast<const Engine::Template*>(asset.get())) {
            Engine::SceneObject& instance = effect->Instantiate();
            instance.GetTransform().SetRotation({1, 0, 0, 0});
            m_Effects.push_back({instance});
        }
    }
}

void EffectPlayer::MoveEffects()
{
    for (auto& [instance, elapsed] : m_Effects) {
        const float progress = ProgressOf(elapsed, m_MoveDuration);
        // Clearing the handle marks the entry for the erase below, because erasing inside the loop
        // would upset the iteration. An instance that has been destroyed elsewhere leaves by the
        // same test.
        if (progress == 1)
            Engine::Destroy(std::exchange(instance, nullptr).Get());
        else if (instance)
            instance->GetTransform().SetPosition({0, m_MoveDistance * progress, 0});
        // The time is added after the move, so a new effect spends its first frame at the origin.
        elapsed += Engine::Time::GetDeltaTime();
    }
    std::erase_if(m_Effects, [](const RisingEffect& effect) { return !effect.Instance; });
}

void EffectPlayer::AutoPlay()
{
    LoadNextEffect();
    // Each wait starts afresh and drops any overshoot: one that ends at -0.03 seconds begins again
    // at the full 0.2.
    m_AutoPlayWait = m_IntervalSeconds;
}

} // namespace Trunel
