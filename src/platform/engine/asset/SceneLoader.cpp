/*
 * Loads a scene in two stages: its file becomes a SceneFile asset through the common asset loader,
 * then BuildScene makes a live scene from that. The SceneFile constructor resolves the references
 * while the file is loaded, so building only looks them up. RegisterFormat has to run before the
 * first load, because nothing else here makes a SceneFile and BuildScene rejects any other asset.
 * Load throws on failure, whereas LoadAsync turns it into a failed operation.
 */
#include "platform/engine/asset/SceneLoader.h"

#include "platform/engine/asset/AssetLoader.h"
#include "platform/engine/asset/AssetPath.h"
#include "platform/engine/asset/Assets.h"
#include "platform/engine/core/Console.h"
#include "platform/engine/core/Tasks.h"
#include "platform/engine/scene/Instantiate.h"
#include "platform/engine/scene/Scene.h"

#include <fmt/format.h>

namespace Trunel::Engine {
namespace {

/// A scene file with the assets that it refers to, ready to be built.
class SceneFile final : public Asset {
public:
    SceneFile(const Value& document, const AssetResolver& findAsset) : m_Objects(document["Objects"].AsList())
    {
        // These strong pointers keep the assets alive between loading and building. A null from
        // the resolver is stored as it is.
        for (const std::string& path : AssetPath::FindReferences(document))
            m_References[path] = findAsset(path);
    }

    void Build(Scene& scene) const
    {
        BuildObjects(m_Objects, scene, [this](const std::string& path) {
            const auto found = m_References.find(path);
            // A path that FindReferences leaves out, such as one of a scene or with a brace, ends
            // up here as null.
            return found == m_References.end() ? nullptr : found->second;
        });
    }

private:
    ValueList m_Objects;
    StringMap<std::shared_ptr<Asset>> m_References;
};

// The caller's pointer must last for the whole call: after Unload it may be the only thing that
// keeps the file alive while Build reads it.
Scene& BuildScene(const std::string& scenePath, const std::shared_ptr<Asset>& asset)
{
    // The cast gives null for a null asset as well as for one of another type, so one check covers
    // both.
    const auto* file = dynamic_cast<const SceneFile*>(asset.get());
    if (!file)
        throw FormatError(fmt::format("The scene {} is missing or broken.", scenePath));
    // From here on it is the scene's objects that hold what they use.
    Assets::Unload(*file);

    Scene& scene = Scenes::Create(scenePath);
    try {
        file->Build(scene);
    } catch (const std::exception& error) {
        // Objects built before the error are already in the scene, so the scene is destroyed
        // before the error is passed on with the scene's path.
        DestroyImmediate(&scene);
        throw FormatError(fmt::format("{} cannot be loaded: {}", scenePath, error.what()));
    }
    return scene;
}

} // namespace

void SceneLoader::RegisterFormat()
{
    AssetFormats::RegisterDocument(AssetPath::SceneExtension,
                                   [](const Value& document, const AssetResolver& findAsset) {
                                       return std::make_shared<SceneFile>(document, findAsset);
                                   });
}

Scene& SceneLoader::Load(const std::string& scenePath)
{
    return BuildScene(scenePath, Assets::Load(scenePath));
}

std::shared_ptr<AsyncOperation> SceneLoader::LoadAsync(const std::string& scenePath)
{
    // Looked up during the call, so that a missing file is reported by a null return and not by a
    // failed operation.
    const std::optional<AssetSource> source = AssetSource::Find(scenePath);
    if (!source || !AssetPath::IsScene(scenePath))
        return nullptr;
    auto operation = std::make_shared<AsyncOperation>();
    AssetLoader::LoadAsync(source, [operation, scenePath](const std::shared_ptr<Asset>& file) {
        // Stays null if BuildScene throws, which makes Finish below record a failure.
        const Scene* scene = nullptr;
        Guarded([&] { scene = &BuildScene(scenePath, file); });
        operation->Finish(scene != nullptr);
    });
    return operation;
}

std::shared_ptr<AsyncOperation> SceneLoader::UnloadAsync(const std::string& scenePath)
{
    const Handle<Scene> scene = Scenes::Find(scenePath);
    if (!scene)
        return nullptr;
    auto operation = std::make_shared<AsyncOperation>();
    // Captures a handle, not a pointer, because other code may destroy the scene before the next
    // frame.
    Tasks::NextFrame([operation, scene] {
        DestroyImmediate(scene.Get());
        operation->Finish();
    });
    return operation;
}

} // namespace Trunel::Engine
