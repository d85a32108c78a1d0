/*
 * Puts the player through failing downloads, sudden kills and disks that can't be written, and
 * checks that the next start works and the save slot is whole. The script saves every frame and
 * reports at its start what the run before left. Each edition brings new news and a new module, so
 * there is something to download. Saboteur spoils the answers, while StartUpDrill publishes and
 * plays.
 */
#include "e2e/Game.h"
#include "platform/base/File.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <csignal>
#include <mutex>
#include <random>
#include <thread>

namespace Trunel::Testing {
namespace {

/// Checks the slot that the last run left, saves it anew every frame, and quits once it has read the news.
constexpr std::string_view SavingMain = R"(
    local files = Trunel.GameEntry.GetComponent("FileComponent")
    local resources = Trunel.GameEntry.GetComponent("ResourceComponent")
    local function slotOf(letter) return letter:rep(50000) end
    local isAsking, framesLeft

    GameMain = {}
    function GameMain:Init()
        local slot = files:GetGameSaveSlotData("progress")
        print(not slot and "no slot" or slot == slotOf(slot:sub(1, 1)) and #slot > 0 and "slot intact" or "slot damaged")
    end
    function GameMain:Tick()
        local letter = string.char(65 + Engine.Time.FrameCount % 26)
        if not pcall(files.SaveGameToSlot, files, "progress", slotOf(letter)) then print("not saved") end
        if framesLeft then
            framesLeft = framesLeft - 1
            if framesLeft == 0 then Engine.Application.Quit() end
        elseif not isAsking then
            isAsking = true
            resources:LoadAsset("Assets/Resources/News/today.txt", 0, nil, Trunel.LoadAssetCallbacks(
                function(_, news) print(news.Text) framesLeft = 10 end,
                function() isAsking = false end), nil)
        end
    end
)";

/// Spoils a third of the answers from a folder.
class Saboteur {
public:
    explicit Saboteur(std::filesystem::path folder) : m_Folder(std::move(folder)) {}

    std::optional<HttpAnswer> Answer(const ServedRequest& request)
    {
        // The leading slash has to go, because appending an absolute path would replace the
        // folder.
        const std::filesystem::path file = m_Folder / request.Path.substr(1);
        // Without an answer from here the request is served as usual. That goes for two thirds of
        // the requests and for paths that are no file.
        if (Below(3) != 0 || !std::filesystem::is_regular_file(file))
            return std::nullopt;

        HttpAnswer answer{std::string(File::ReadAll(file).Text())};
        const std::size_t somewhere = Below(answer.Body.size());
        // An error status, a broken connection, a shortened body, a single flipped bit, or an
        // intact answer up to 49 ms late. The flipped bit leaves the length as it was.
        switch (Below(5)) {
        case 0: answer.Status = 503; break;
        case 1: answer.IsCutShort = true; break;
        case 2: answer.Body.resize(somewhere); break;
        case 3: answer.Body[somewhere] ^= static_cast<char>(1 << Below(8)); break;
        default: std::this_thread::sleep_for(std::chrono::milliseconds(Below(50)));
        }
        return answer;
    }

    std::size_t Below(std::size_t limit)
    {
        // The generator is shared between the answers and the test, which draws its kill times
        // from it. The lock ends with this call, so a delayed answer doesn't hold up the others.
        // The limit must be above zero.
        const std::scoped_lock lock(m_Mutex);
        return m_Random() % limit;
    }

private:
    std::filesystem::path m_Folder;
    std::mutex m_Mutex;
    // The fixed seed repeats the same numbers, but which request gets which depends on the order
    // of arrival.
    std::mt19937_64 m_Random{7};
};

struct StartUpDrill : testing::Test, Game {
    StartUpDrill() { Write("Lua/main.lua", SavingMain); }

    /// A patch in which the scripts and an asset are new. Returns the news.
    std::string PublishEdition(int edition)
    {
        const std::string news = fmt::format("news of edition {}.", edition);
        Write("Assets/Resources/News/today.txt", news);
        Write("Lua/edition.lua", fmt::format("return {}", edition));
        Publish(std::to_string(edition));
        return news;
    }

    const Arguments Hurried{"--fixed-step", "0.002"};
};

TEST_F(StartUpDrill, NeitherAFailingCdnNorAKillKeepsTheNextRunFromStarting)
{
    using Clock = std::chrono::steady_clock;
    // An undisturbed run measures how long a start takes, and leaves the slot that the first round
    // checks.
    PublishEdition(0);
    const Clock::time_point begin = Clock::now();
    Play(Hurried);
    const Clock::duration wholeRun = Clock::now() - begin;

    // The handler holds a share of it, so it lives as long as either side needs it.
    const auto saboteur = std::make_shared<Saboteur>(Dir / "out/cdn");
    for (int round = 1; round <= GetDrillRounds(); ++round) {
        const std::string news = PublishEdition(round);
        Cdn.Handle(std::bind_front(&Saboteur::Answer, saboteur));
        const auto victim = Start(Hurried);
        // Kills at 0 to 149 percent of a whole run. With a run of 2 s and a draw of 75, that is
        // after 1.5 s.
        std::this_thread::sleep_for(wholeRun * static_cast<int>(saboteur->Below(150)) / 100);
        victim->Signal(SIGKILL);
        // A late kill may find the run already over, so 0 is as good as death by the signal.
        ASSERT_THAT(victim->Wait(), testing::AnyOf(0, -SIGKILL)) << victim->Output();

        Cdn.Handle(nullptr);
        // With the CDN working again, one start has to find the slot whole and show the news of
        // this round, whatever the last run left behind.
        ASSERT_THAT(Play(Hurried), testing::ContainsRegex("slot intact.*" + news)) << "in round " << round;
    }
}

TEST_F(StartUpDrill, OnAFullDiskTheGamePlaysAndKeepsItsLastSave)
{
    // This run has a working disk and leaves the slot that the next two must find.
    PublishEdition(1);
    Play(Hurried);
    const std::string news = PublishEdition(2);

    // No file can grow. The console goes through a pipe, which is not held to that.
    Launcher = {"bash", "-c", R"(set -o pipefail; trap "" XFSZ; (ulimit -f 0; exec "$@") 2>&1 | cat)", "-"};
    // The launcher ignores XFSZ, so a write beyond the limit fails with an error instead of
    // killing the player. With pipefail the player's failure isn't hidden by cat.
    EXPECT_THAT(Play(Hurried), testing::ContainsRegex("slot intact.*not saved.*" + news));

    Launcher = {};
    // The limit is gone, and the slot must still be whole after all the failed saves.
    EXPECT_THAT(Play(Hurried), testing::ContainsRegex("slot intact.*" + news));
}

TEST_F(StartUpDrill, WithAReadOnlyDataDirectoryTheGamePlays)
{
    const std::string news = PublishEdition(1);
    // Not even the superuser can make a file there.
    DataDir = "/proc";
    // Nothing was ever saved there, so the script reports no slot. The news must arrive even
    // though the download can't be stored.
    EXPECT_THAT(Play(Hurried), testing::ContainsRegex("no slot.*not saved.*" + news));
}

} // namespace
} // namespace Trunel::Testing
