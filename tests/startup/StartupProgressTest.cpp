/*
 * Drives the start-up chain against a published CDN folder and checks which progress events come,
 * and in what order. The fixture puts components on a running engine, writes configuration, packs
 * and CDN files, and then initialises the components together. The test subscribes to one event
 * per step, takes the web configuration away so that the first request fails, and puts it back so
 * that the retry carries the chain on until Lua has started.
 */
#include "kernel/config/ConfigComponent.h"
#include "kernel/core/GameEntry.h"
#include "kernel/file/FileComponent.h"
#include "kernel/file/FileUtil.h"
#include "net/NetComponent.h"
#include "resource/ResourceCacheComponent.h"
#include "resource/ResourceComponent.h"
#include "resource/serialize/SerializeComponent.h"
#include "script/LuaComponent.h"
#include "startup/LocalizeComponent.h"
#include "startup/ProcedureComponent.h"
#include "support/resource/TestCdn.h"

#include <gmock/gmock.h>

namespace Trunel {
namespace {

using Testing::TestCdn;

std::string PackOf(const TestCdn::Files& files)
{
    FilePack pack;
    for (const auto& [name, content] : files)
        pack.emplace(name, Bytes::Copy(content));
    return std::string(FileUtil::CombineEntries(pack).Text());
}

/// Every component that the start-up chain calls, over a CDN folder and packaged schema and script packs.
class StartupProgress : public testing::Test, public Testing::TestEngine {
protected:
    using Heard = std::vector<std::pair<std::string, float>>;

    StartupProgress()
    {
        // The configuration names the packs by asset path, while AppDir stands for the Assets
        // folder itself: Assets/Resources/Proto/pack.bytes is written below as
        // Resources/Proto/pack.bytes.
        WriteConfig("Game.txt", "[Proto]\nProtoPackPath=Assets/Resources/Proto/pack.bytes\nProtoPath=Assets/Schemas\n"
                                "[Lua]\nLuaPackPath=Assets/Resources/lua/pack.bytes");
        AppDir.Write("Resources/Proto/pack.bytes", PackOf({{"a.pb", "A"}}));
        AppDir.Write("Resources/lua/pack.bytes", PackOf({{"main", "GameMain = {}"}}));
        Cdn.Publish(*this);
        Add<ConfigComponent>();
        Add<FileComponent>();
        Add<NetComponent>();
        Add<SerializeComponent>();
        Add<ResourceCacheComponent>();
        Add<ResourceComponent>();
        Add<LocalizeComponent>();
        GameEntry::InitComponents();
    }

    TestCdn Cdn;
    // Member initialisers run before the constructor's body, so these two components are already
    // on scene objects when InitComponents is called there.
    LuaComponent& Lua = Add<LuaComponent>();
    ProcedureComponent& Procedures = Add<ProcedureComponent>();
};

TEST_F(StartupProgress, EachStepRaisesItsOwnEventAndARetryRaisesNothingNew)
{
    const struct {
        ProcedureComponent::ProgressEvent ProcedureComponent::* Event;
        const char* Name;
        std::vector<float> Progress;
    } steps[] = {
        // Its first request fails, and its retry adds only the 1 of its success.
        {&ProcedureComponent::InitWebConfigProgress, "web config", {0, 1}},
        {&ProcedureComponent::InitResourceCacheProgress, "resource cache", {0, 1}},
        {&ProcedureComponent::InitResourceProgress, "resource", {0, 1}},
        {&ProcedureComponent::InitLocalizeProgress, "localize", {0, 1}},
        // The schema store's and the Lua host's own progress, passed on as it comes.
        {&ProcedureComponent::InitProtoProgress, "proto", {0, 0.5F, 1}},
        {&ProcedureComponent::InitLuaProgress, "lua", {0, 0.5F, 1}},
    };
    Heard heard;
    Heard expected;
    // Both lists are flat, so comparing them also checks that one step's values end before the
    // next step's begin. The table gives 4 * 2 + 2 * 3 = 14 entries.
    for (const auto& [event, name, progress] : steps) {
        (Procedures.*event).Add([&heard, name](auto&, const ProcedureProgressEventArgs& e) {
            heard.emplace_back(name, e.Progress);
        });
        for (const float value : progress)
            expected.emplace_back(name, value);
    }
    const std::string webConfig = Cdn.Dir.Read("update.ini");
    std::filesystem::remove(Cdn.Dir / "update.ini");

    Procedures.StartProcedure();
    // No game time passes, so the retry waits.
    ASSERT_TRUE(StepUntil([&] { return Console.Contains("[Trunel] Init Web Config Procedure Error!"); }));
    // Only the 0 of the web config step may have come by now: the failure itself raises no
    // progress, and no later step has begun.
    EXPECT_THAT(heard, testing::ElementsAre(expected.front()));

    Cdn.Dir.Write("update.ini", webConfig);
    // Frames now carry game time, which lets the retry's delay run out.
    ASSERT_TRUE(StepUntil([&] { return Lua.HasStarted(); }, FrameSeconds));
    // A retry that raised its 0 again would make a fifteenth entry and fail here.
    EXPECT_EQ(heard, expected);
    EXPECT_EQ(Console.Count("[Trunel] Retry Init Web Config Procedure"), 1);
}

} // namespace
} // namespace Trunel
