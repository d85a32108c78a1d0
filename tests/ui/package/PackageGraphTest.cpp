/*
 * Plays random requests, give-backs and recycles against the UI component and compares the outcome
 * with a small model. PublishGraph draws a graph of packages, spoils some of them and puts them on
 * the CDN. Nodes then says what must succeed, Requests what is held, and Heard logs callbacks and
 * events as they arrive. A request's index serves as its id and user data, which ties these
 * records together. PublishGraph and Listen must come before the first Ask.
 */
#include "UIFixture.h"
#include "kernel/core/BaseComponent.h"
#include "platform/engine/render/Sprite.h"
#include "support/resource/TestCdn.h"

#include <random>
#include <set>

namespace Trunel {
namespace {

/// Packages that depend on each other at random, in archives on a CDN, under random requests and recycling.
class PackageGraphTest : public UIFixture, public testing::WithParamInterface<int> {
protected:
    static constexpr int PackageCount = 8;
    enum class Kind { Package, Sprite, Texture };

    struct Node {
        // May name the package itself, the same package twice or a cycle, since edges are drawn
        // from the whole range.
        std::vector<int> Dependencies;
        bool IsSound = true;
        bool HasAtlas = true;
    };
    struct Request {
        Kind What;
        int Package;
        // True from a successful answer until GiveBack; a request that is still waiting holds
        // nothing.
        bool IsHeld = false;
        std::shared_ptr<Engine::Sprite> Sprite;
    };

    static std::string NameOf(int package) { return fmt::format("P{}", package); }
    static std::string PathOf(int package) { return Testing::UiPackagePath(NameOf(package)); }
    // Yields 0 to limit - 1, so limit must be positive. One draw more or less changes what follows
    // it under the same seed.
    int Below(int limit) { return static_cast<int>(m_Random() % limit); }

    void PublishGraph()
    {
        for (int package = 0; package < PackageCount; ++package) {
            Node& node = Nodes.emplace_back(Node{{}, Below(5) != 0, Below(5) != 0});
            std::vector<std::string> names;
            for (int edges = Below(4); edges > 0; --edges)
                names.push_back(NameOf(node.Dependencies.emplace_back(Below(PackageCount))));
            Testing::TestCdn::Files files = Testing::UiPackageAssets(NameOf(package), Source(names));
            if (!node.HasAtlas)
                files.erase(Testing::UiPackagePath(NameOf(package), "_atlas0.png"));
            // About half of the unsound packages lose their descriptor and the others only its
            // last byte, which covers both a missing and an unreadable file.
            if (!node.IsSound && Below(2) == 0)
                files.erase(PathOf(package));
            else if (!node.IsSound)
                files[PathOf(package)].pop_back();
            m_Cdn.AddArchive(NameOf(package), files);
        }
        m_Cdn.Publish(*this);
        ASSERT_EQ(Resources.Connect(), std::nullopt);
    }

    void Listen()
    {
        // The packages that an image request loads are announced without user data.
        const auto note = [this](UIComponent&, auto& e) {
            if (!e.UserData.IsNull())
                Heard.emplace_back(e.UserData.AsInt(), "event");
        };
        UI.LoadUIPackageSuccess.Add(note);
        UI.LoadUIPackageFailure.Add(note);
        UI.LoadUISpriteSuccess.Add(note);
        UI.LoadUISpriteFailure.Add(note);
        UI.LoadUITextureSuccess.Add(note);
        UI.LoadUITextureFailure.Add(note);
    }

    void Ask()
    {
        const int id = static_cast<int>(Requests.size());
        // The request is stored before the load starts, because a loaded package answers inside
        // the call and OnAnswer then looks the request up by id.
        const Request request = Requests.emplace_back(Request{static_cast<Kind>(Below(3)), Below(PackageCount)});
        const auto succeed = [this, id](auto&&...) { OnAnswer(id, true); };
        const auto fail = [this, id](auto&&...) { OnAnswer(id, false); };
        const auto keepSprite = [this, id](auto&, auto&, const auto& sprite, auto&&...) {
            Requests[id].Sprite = sprite;
            OnAnswer(id, true);
        };
        if (request.What == Kind::Package)
            UI.AddPackageAsync(PathOf(request.Package), {succeed, fail}, id);
        else if (request.What == Kind::Sprite)
            UI.LoadPackageSprite(PathOf(request.Package), "red", {keepSprite, fail}, id);
        else
            UI.LoadPackageTexture(PathOf(request.Package), "red", {succeed, fail}, id);
    }

    void OnAnswer(int id, bool isSuccess)
    {
        Request& request = Requests[id];
        const Node& node = Nodes[request.Package];
        // Broken dependencies do not enter into this: a sound package succeeds even when something
        // it depends on fails.
        EXPECT_EQ(isSuccess, node.IsSound && (request.What == Kind::Package || node.HasAtlas));
        request.IsHeld = isSuccess;
        Heard.emplace_back(id, "callback");
        for (const int package : isSuccess ? Reach({request.Package}) : std::set<int>())
            EXPECT_TRUE(IsLoaded(NameOf(package))) << package << " under " << request.Package;
    }

    void GiveBack(Request& request)
    {
        // Skips a request that was given back before or is not yet answered. The latter still
        // becomes held if it succeeds later.
        if (!std::exchange(request.IsHeld, false))
            return;
        if (request.What == Kind::Package)
            UI.RemovePackage(PathOf(request.Package));
        else if (request.What == Kind::Sprite)
            UI.UnloadPackageSprite(PathOf(request.Package), "red", *request.Sprite);
        else
            UI.UnloadPackageTexture(PathOf(request.Package), "red");
    }

    /// The sound packages that these need, themselves included.
    std::set<int> Reach(std::vector<int> open) const
    {
        std::set<int> reached;
        while (!open.empty()) {
            const int package = open.back();
            open.pop_back();
            // The insertion fails for a package seen before, which ends cycles. An unsound package
            // is not followed either: if P0 needs P1, and P1 is broken and lists P2, Reach({0}) is
            // {0}.
            if (Nodes[package].IsSound && reached.insert(package).second)
                open.insert(open.end(), Nodes[package].Dependencies.begin(), Nodes[package].Dependencies.end());
        }
        return reached;
    }

    void ExpectOnlyTheNeededAreLoaded()
    {
        std::vector<int> held;
        for (const Request& request : Requests) {
            if (request.IsHeld)
                held.push_back(request.Package);
        }
        const std::set<int> needed = Reach(held);
        for (int package = 0; package < PackageCount; ++package)
            EXPECT_EQ(IsLoaded(NameOf(package)), needed.contains(package)) << package;
    }

    void ExpectEachAnsweredOnceInOrder() const
    {
        // Two entries per request, together with the rising ids below, leave no room for a request
        // answered twice or not at all.
        ASSERT_EQ(Heard.size(), 2 * Requests.size());
        std::map<std::pair<Kind, int>, int> lastAnswered;
        for (std::size_t i = 0; i < Heard.size(); i += 2) {
            const int id = Heard[i].first;
            EXPECT_EQ(Heard[i].second, "callback");
            EXPECT_THAT(Heard[i + 1], testing::Pair(id, "event"));
            // The -1 lets id 0 pass as a first answer. If the texture of P2 was requested as 3 and
            // 7, last goes from -1 to 3 to 7; the other order would fail on 7 < 3.
            int& last = lastAnswered.try_emplace({Requests[id].What, Requests[id].Package}, -1).first->second;
            EXPECT_LT(std::exchange(last, id), id);
        }
    }

    std::vector<Node> Nodes;
    std::vector<Request> Requests;
    std::vector<std::pair<int, std::string>> Heard;

private:
    std::mt19937 m_Random{static_cast<unsigned>(GetParam())};
    Testing::TestCdn m_Cdn;
};

TEST_P(PackageGraphTest, EveryRequestIsAnsweredOnceAndNothingOutlivesItsHolders)
{
    PublishGraph();
    Listen();
    for (int round = 0; round < 3; ++round) {
        for (int action = 0; action < 20; ++action) {
            if (Below(2) == 0 || Requests.empty())
                Ask();
            else
                GiveBack(Requests[Below(static_cast<int>(Requests.size()))]);
            Step(Below(3), 0);
            if (Below(3) == 0)
                UI.GC();
        }
        // The model can be compared only when no answer is outstanding, since a waiting request
        // may keep packages loaded that ExpectOnlyTheNeededAreLoaded does not count.
        ASSERT_TRUE(StepUntil([&] { return Heard.size() >= 2 * Requests.size(); }));
        Settle();
        UI.GC();
        ExpectOnlyTheNeededAreLoaded();
    }
    ExpectEachAnsweredOnceInOrder();

    for (Request& request : Requests)
        GiveBack(request);
    Add<BaseComponent>().DoGC();
    ExpectOnlyTheNeededAreLoaded();
    EXPECT_THAT(Resources->GetAllAssetRefCnts(), testing::IsEmpty());
    EXPECT_THAT(Resources->GetAllAssetArchiveRefCnts(), testing::Optional(testing::IsEmpty()));
    EXPECT_FALSE(Console.Contains("Reference Error"));
}

INSTANTIATE_TEST_SUITE_P(Seeds, PackageGraphTest, testing::Range(1, 9));

} // namespace
} // namespace Trunel
