/*
 * Drives the loader queue with loaders that the test ends by hand, and checks which paths start,
 * in what order and how many at once. A loader enters itself in the fixture's log when it starts;
 * the fixture finds it there by path and ends it, which lets the queue start the next. No time
 * passes, so the order rests on the calls alone.
 */
#include "resource/load/ResourceLoadManagerBase.h"

#include <gmock/gmock.h>

#include <map>
#include <random>

namespace Trunel {
namespace {

using ::testing::ElementsAre;

class ManualLoader;

struct LoaderLog {
    std::vector<std::string> Started;
    std::map<std::string, ManualLoader*> Running;
    std::size_t MostRunning = 0;
};

/// Runs until the test ends it; but one whose path begins with "instant" ends inside Load.
class ManualLoader final : public Poolable<ManualLoader, ResourceLoaderBase> {
public:
    static bool RecycleAsset(LoaderLog&, const std::string&) { return false; }
    void SetResourceReference(LoaderLog& log) { m_Log = &log; }

    // Leaves the log before finishing, because Finish may lead the queue to start a successor. The
    // other way round, the ended loader would still be counted beside it in MostRunning.
    void End()
    {
        m_Log->Running.erase(GetAssetPath());
        Finish(nullptr);
    }

private:
    void Load() override
    {
        m_Log->Started.push_back(GetAssetPath());
        m_Log->Running[GetAssetPath()] = this;
        m_Log->MostRunning = std::max(m_Log->MostRunning, m_Log->Running.size());
        if (GetAssetPath().starts_with("instant"))
            End();
    }
    void Update() override {}

    LoaderLog* m_Log = nullptr;
};

class LoaderQueueTest : public ::testing::Test {
protected:
    void End(const std::string& path) const { History.Running.at(path)->End(); }

    LoaderLog History;
    ResourceLoadManager<ManualLoader, LoaderLog> Queue{History};
};

// With a cap of 1, the last entry of expected is the path that runs now. max_element takes the
// first of equals: if "5" waits at priority 1, then "9" at 3 and "2" at 3, "9" is next.
TEST_F(LoaderQueueTest, StartsInTheOrderThatAScanOfTheWaitingListGives)
{
    std::mt19937 random(7);
    std::vector<std::pair<std::string, int>> waiting;
    std::vector<std::string> expected{"first"};
    Queue.SetMaxLoaderCount(1);
    Queue.Load("first", 0, nullptr);

    for (int step = 0; step < 3000; ++step) {
        const std::string path = std::to_string(random() % 60);
        const int priority = static_cast<int>(random() % 7) - 3;
        const auto found = std::ranges::find(waiting, path, &decltype(waiting)::value_type::first);
        const auto action = random() % 4;
        if (action == 0 && !waiting.empty()) {
            const auto next = std::ranges::max_element(waiting, {}, &decltype(waiting)::value_type::second);
            End(std::string(expected.back()));
            expected.push_back(next->first);
            waiting.erase(next);
            continue;
        }
        if (found != waiting.end())
            found->second = std::max(found->second, priority);
        if (action == 1) {
            Queue.UpdateResourceLoaderPriority(path, priority);
            continue;
        }
        if (found == waiting.end() && path != expected.back())
            waiting.emplace_back(path, priority);
        Queue.Load(path, priority, nullptr);
    }
    EXPECT_EQ(History.Started, expected);
}

TEST_F(LoaderQueueTest, ANewCapShowsAtTheNextLoaderThatComesOrGoes)
{
    Queue.SetMaxLoaderCount(2);
    for (const char* path : {"a", "b", "c", "d", "e"})
        Queue.Load(path, 0, nullptr);

    Queue.SetMaxLoaderCount(1);
    End("a");
    Queue.SetMaxLoaderCount(3);
    EXPECT_THAT(History.Started, ElementsAre("a", "b"));

    // Only b runs, against a cap of 3, so this call fills two places with c and d, and f waits
    // behind e.
    Queue.Load("f", 0, nullptr);
    EXPECT_THAT(History.Started, ElementsAre("a", "b", "c", "d"));
}

TEST_F(LoaderQueueTest, LoadersThatEndInsideLoadNeitherBreakTheCapNorDeepenTheStack)
{
    constexpr int instantCount = 30000;
    int answered = 0;
    Queue.SetMaxLoaderCount(0);
    for (int i = 0; i < instantCount; ++i)
        Queue.Load("instant" + std::to_string(i), 0, [&](auto&&...) { ++answered; });
    for (const char* path : {"a", "b", "c", "d", "e"})
        Queue.Load(path, 0, nullptr);

    Queue.SetMaxLoaderCount(3);
    // This one call works through all the instant loaders and leaves a, b and c running. If each
    // End started its successor from within, the calls would nest 30000 deep.
    Queue.Load("f", 0, nullptr);

    EXPECT_EQ(answered, instantCount);
    EXPECT_EQ(History.Running.size(), 3);
    EXPECT_EQ(History.MostRunning, 3);
}

} // namespace
} // namespace Trunel
