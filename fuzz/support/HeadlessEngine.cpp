/*
 * Builds the one engine that a fuzzing process uses, in a temporary folder that goes away at exit,
 * and the fixed assets that documents may refer to. Both are made on first use and kept in
 * statics.
 */
#include "fuzz/support/HeadlessEngine.h"

#include "platform/engine/core/Console.h"
#include "platform/engine/render/Material.h"
#include "platform/engine/render/Texture2D.h"

#include <cstdlib>
#include <stdexcept>

namespace Trunel::Fuzzing {
namespace {

std::filesystem::path MakeFolder()
{
    // mkdtemp replaces the six X in place, so it needs a writable string, which then names the new
    // folder.
    std::string pattern = (std::filesystem::temp_directory_path() / "trunel-fuzz-XXXXXX").string();
    if (!mkdtemp(pattern.data()))
        throw std::runtime_error("Cannot make a folder for the engine.");
    // atexit takes a plain function, which cannot capture, so the path is static. It is
    // constructed before the handler is registered, hence destroyed only after the handler has
    // run.
    static const std::filesystem::path folder = pattern;
    std::atexit([] {
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    });
    return folder;
}

} // namespace

Engine::Host& GetHeadlessEngine()
{
    // Never destroyed: the engine's threads would otherwise be joined after the fuzzer's exit handlers have run.
    static Engine::Host* host = [] {
        Engine::Console::SetEcho(false);
        const std::filesystem::path folder = MakeFolder();
        return new Engine::Host({.AppPath = folder / "app", .PersistentDataPath = folder / "data"});
    }();
    return *host;
}

Engine::AssetResolver GetFuzzAssets()
{
    // All resolvers share these two objects, so a change that one document makes to them is seen
    // by the next.
    static const auto material = std::make_shared<Engine::Material>();
    static const auto texture = std::make_shared<Engine::Texture2D>(8, 8);
    return [](const std::string& path) -> std::shared_ptr<Engine::Asset> {
        if (path.ends_with(".material"))
            return material;
        if (path.ends_with(".png") || path.ends_with(".texture"))
            return texture;
        return nullptr;
    };
}

} // namespace Trunel::Fuzzing
