#pragma once

#include "e2e/Process.h"
#include "support/http/HttpServer.h"

#include <memory>

namespace Trunel::Testing {

/// A game's whole road, by the real programs: a project is packed, its CDN folder is served, and the app is played.
class Game {
public:
    using Arguments = std::vector<std::string>;

    Game();

    /// Replaces the project by a copy of the sample.
    void UseSample() const;
    /// A file of the project, such as "Lua/main.lua".
    void Write(std::string_view path, std::string_view content) const;

    /// Packs and uploads. The first call also installs the app, which later ones leave as it is.
    /// Throws with what the packer said when it fails.
    void Publish(const std::string& patchVersion = "1");

    /// Headless, on the game's own data directory.
    std::unique_ptr<Process> Start(Arguments arguments = {}) const;
    /// Runs until the scripts quit, and returns the console. Throws with it for any exit status but 0.
    std::string Play(Arguments arguments = {}) const;

    /// Holds "project", "out" with the uploaded "cdn", "app" and "data".
    TempDir Dir;
    std::string DataDir = Dir / "data";
    /// A command that the player's own is appended to.
    Arguments Launcher;
    HttpServer Cdn;
};

/// How often a drill repeats: a few times, or as the environment's TRUNEL_DRILL_ROUNDS says.
int GetDrillRounds();

} // namespace Trunel::Testing
