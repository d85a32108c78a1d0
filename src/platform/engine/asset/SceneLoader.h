#pragma once

#include "platform/engine/asset/AsyncOperation.h"

#include <string>

namespace Trunel::Engine {

class Scene;

/// Adds scenes to those that are loaded, by asset path, from the loaded archives or the built-in resources.
/// A scene file is `{ "Objects": [...] }`, with its roots described as BuildObjects takes them.
class SceneLoader {
public:
    static void RegisterFormat();

    /// At once. Throws FormatError for a scene that is missing or broken.
    static Scene& Load(const std::string& scenePath);
    /// Null when there is no such scene file. A broken one fails the operation, and leaves no scene behind.
    static std::shared_ptr<AsyncOperation> LoadAsync(const std::string& scenePath);
    /// Null when no such scene is loaded.
    static std::shared_ptr<AsyncOperation> UnloadAsync(const std::string& scenePath);
};

} // namespace Trunel::Engine
