/*
 * Builds a project in a temporary folder, packs it with the real packer and runs the packed app as
 * a child process. Write and UseSample fill the project, Publish turns it into the app and the
 * served CDN folder, and Start or Play launches the player on the result. A run therefore needs a
 * Publish first, unless the test writes the app folder itself.
 */
#include "e2e/Game.h"

#include <fmt/format.h>

namespace Trunel::Testing {
namespace {

std::string ExpectSuccess(Process& process)
{
    // The limit is in minutes and grows with the drill: 3 rounds give 2 + 0, and 50 rounds give 2
    // + 5 = 7.
    if (const int status = process.Wait(2 + GetDrillRounds() / 10); status != 0)
        throw std::runtime_error(fmt::format("Exit status {}:\n{}", status, process.Output()));
    return process.Output();
}

} // namespace

Game::Game()
{
    Write("project.json", "{}");
    Cdn.ServeFolder(Dir / "out/cdn");
}

void Game::UseSample() const
{
    // The constructor has already written a project.json, and a copy without an overwrite option
    // fails on a file that exists.
    std::filesystem::remove_all(Dir / "project");
    std::filesystem::copy(TRUNEL_SAMPLE_PROJECT, Dir / "project", std::filesystem::copy_options::recursive);
}

void Game::Write(std::string_view path, std::string_view content) const
{
    Dir.Write(fmt::format("project/{}", path), content);
}

void Game::Publish(const std::string& patchVersion)
{
    Process packer({TRUNEL_PACK_PROGRAM, Dir / "project", Dir / "out", "--key", Dir / "signing.key", "--cdn-url",
                    Cdn.Url(), "--patch-version", patchVersion});
    ExpectSuccess(packer);
    if (!Dir.Exists("app"))
        std::filesystem::rename(Dir / "out/app", Dir / "app");
}

std::unique_ptr<Process> Game::Start(Arguments arguments) const
{
    arguments.insert(arguments.begin(), {TRUNEL_PROGRAM, Dir / "app", "--headless", "--data", DataDir});
    // Inserted last so that it lands in front: launcher, player, fixed options, then the caller's
    // arguments.
    arguments.insert(arguments.begin(), Launcher.begin(), Launcher.end());
    return std::make_unique<Process>(std::move(arguments));
}

std::string Game::Play(Arguments arguments) const
{
    return ExpectSuccess(*Start(std::move(arguments)));
}

int GetDrillRounds()
{
    const char* rounds = std::getenv("TRUNEL_DRILL_ROUNDS");
    return rounds ? std::stoi(rounds) : 3;
}

} // namespace Trunel::Testing
