/*
 * Brings the game up from its parsed description: first the default font and the render pipeline,
 * then the scene, then the loading view, and last the runtime object that carries the long-lived
 * components. The description's "Components" map is applied to those components by type name while
 * the object is still inactive, and activating it is the final step. Errors in the description are
 * thrown as FormatError, with the name of the component or asset in the message.
 */
#include "player/StartScene.h"

#include "bindings/Bindings.h"
#include "kernel/config/ConfigComponent.h"
#include "kernel/core/BaseComponent.h"
#include "kernel/core/InitComponent.h"
#include "kernel/file/FileComponent.h"
#include "kernel/util/TextUtil.h"
#include "map2d/Map2DComponent.h"
#include "mapslg/MapSlgComponent.h"
#include "net/NetComponent.h"
#include "platform/engine/asset/Assets.h"
#include "platform/engine/asset/SceneLoader.h"
#include "platform/engine/render/Font.h"
#include "platform/engine/render/Graphics.h"
#include "platform/engine/scene/Fields.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/SceneObject.h"
#include "presentation/QualitySettingComponent.h"
#include "presentation/battle/ZtTweenComponent.h"
#include "presentation/tween/TweenComponent.h"
#include "resource/ResourceCacheComponent.h"
#include "resource/ResourceComponent.h"
#include "resource/serialize/SerializeComponent.h"
#include "scene/SceneComponent.h"
#include "script/LuaComponent.h"
#include "sdk/BuglySDKComponent.h"
#include "sdk/SDKComponent.h"
#include "startup/LocalizeComponent.h"
#include "startup/ProcedureComponent.h"
#include "ui/UIComponent.h"
#include "ui/loading/LoadingViewLayout.h"

namespace Trunel::Player {
namespace {

/// Their per-frame steps run in this order.
void AddComponents(Engine::SceneObject& runtime)
{
    // First, because it starts the log.
    runtime.AddComponent<BaseComponent>();
    runtime.AddComponent<BuglySDKComponent>();
    runtime.AddComponent<ConfigComponent>();
    runtime.AddComponent<FileComponent>();
    runtime.AddComponent<NetComponent>();
    runtime.AddComponent<SerializeComponent>();
    runtime.AddComponent<ResourceCacheComponent>();
    runtime.AddComponent<ResourceComponent>();
    runtime.AddComponent<SceneComponent>();
    runtime.AddComponent<LocalizeComponent>();
    runtime.AddComponent<UIComponent>();
    runtime.AddComponent<TweenComponent>();
    runtime.AddComponent<ViDeva::ZtTweenComponent>();
    runtime.AddComponent<QualitySettingComponent>();
    runtime.AddComponent<Map2DComponent>();
    runtime.AddComponent<MapSlgComponent>();
    runtime.AddComponent<SDKComponent>();
    // After the services, so that the scripts see this frame's results.
    runtime.AddComponent<LuaComponent>(Bindings::CreateApi);
    runtime.AddComponent<ProcedureComponent>();
    runtime.AddComponent<InitComponent>();
}

// Finds the component by the name of its type among those already attached, so it must run after
// AddComponents. A name that matches none is an error rather than being skipped, which brings a
// misspelt entry to light.
void ApplySettings(const Engine::SceneObject& runtime, const std::string& typeName, const Value& settings)
{
    const std::vector<QoComponentBase*> components = runtime.GetComponents<QoComponentBase>();
    const auto found = std::ranges::find(components, typeName, [](auto* c) { return c->GetType().GetName(); });
    if (found == components.end())
        throw FormatError(TextUtil::Format("There is no component \"{0}\".", typeName));
    try {
        Engine::Fields::Load(**found, settings);
    } catch (const FormatError& error) {
        // The type name is put in front here and the caller adds the path of the description, so
        // the final message reads as path, component, reason.
        throw FormatError(TextUtil::Format("{0}: {1}", typeName, error.what()));
    }
}

template <class T>
std::shared_ptr<T> LoadAppAsset(std::string_view kind, const Value& assetPath)
{
    // The cast gives null for an asset of another type too, so that case ends in the same error as
    // one that failed to load.
    auto asset = std::dynamic_pointer_cast<T>(Engine::Assets::Load(assetPath.AsString()));
    if (!asset)
        throw FormatError(TextUtil::Format("The {0} {1} is missing or broken.", kind, assetPath.AsString()));
    return asset;
}

} // namespace

void CreateStartScene(const Value& app)
{
    // A null entry leaves the engine's own font in place, and the same goes for the pipeline. Both
    // are set before the scene is loaded, so that they hold for whatever it creates.
    if (const Value& font = app["Font"]; !font.IsNull())
        Engine::Font::SetDefault(LoadAppAsset<Engine::Font>("font", font));
    if (const Value& pipeline = app["Pipeline"]; !pipeline.IsNull())
        Engine::Graphics::SetPipeline(LoadAppAsset<Engine::PipelineSettings>("pipeline", pipeline));
    if (const Value& scene = app["StartScene"]; !scene.IsNull())
        Engine::SceneLoader::Load(scene.AsString());
    else
        Engine::Scenes::Create("Assets/Resources/Start.scene");
    // Before the runtime, so that it is listening when start-up begins.
    GetOrCreateFirstLoadingView();

    // Inactive until the settings are in, so that OnCreate sees them.
    Engine::SceneObject& runtime = Engine::SceneObject::Create("Trunel");
    runtime.SetActive(false);
    AddComponents(runtime);
    for (const auto& [typeName, settings] : app["Components"].AsMap())
        ApplySettings(runtime, typeName, settings);
    // Not reached when a setting is wrong: the exception leaves the runtime inactive, with none of
    // its components started on half the settings.
    runtime.SetActive(true);
}

} // namespace Trunel::Player
