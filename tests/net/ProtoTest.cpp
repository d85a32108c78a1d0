/*
 * Checks the net component's schema store: a pack or single files are loaded through InitProto,
 * read back by name and dropped by ClearAllProto. Init turns the asynchronous answer into a list
 * of progress values and a final result by stepping the engine until the answer comes. Load keeps
 * a missing entry apart from an empty one. SetUp starts the engine first, since the resource
 * helper is built on it.
 */
#include "kernel/core/BaseComponent.h"
#include "kernel/file/FileUtil.h"
#include "net/NetFixture.h"
#include "support/resource/TestResources.h"

#include <fmt/format.h>

namespace Trunel {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::StartsWith;

constexpr std::string_view PackPath = "Assets/Resources/Proto/pack.bytes";

std::string PackOf(const std::map<std::string, std::string>& files)
{
    FilePack pack;
    for (const auto& [name, content] : files)
        pack.emplace(name, Bytes::Copy(content));
    return std::string(FileUtil::CombineEntries(pack).Text());
}

class ProtoTest : public NetFixture {
protected:
    void SetUp() override
    {
        Start(fmt::format("[Proto]\nProtoPackPath={}\nProtoPath=Assets/Schemas", PackPath));
        Resources.emplace(*this);
    }

    /// The progress, and then "ok" or the error.
    const std::vector<std::string>& Init()
    {
        Heard.clear();
        bool isComplete = false;
        const auto complete = [&](bool isSuccess, const NullableString& error) {
            Heard.push_back(isSuccess ? "ok" : "failed: " + error.value());
            isComplete = true;
        };
        Net->InitProto(complete, [this](float progress) { Heard.push_back(fmt::format("{}", progress)); });
        EXPECT_TRUE(StepUntil([&] { return isComplete; }));
        return Heard;
    }

    NullableString Load(std::string_view name) const
    {
        const std::optional<Bytes> bytes = Net->LoadProtoData(name);
        return bytes ? NullableString(bytes->Text()) : std::nullopt;
    }

    std::optional<Testing::TestResources> Resources;
};

TEST_F(ProtoTest, TheStoreHoldsThePackUntilItIsCleared)
{
    Resources->Write(PackPath, PackOf({{"a.pb", "A"}, {"b.pb", ""}}));
    EXPECT_THAT(Init(), ElementsAre("0", "0.5", "1", "ok"));
    EXPECT_EQ(Load("a.pb"), "A");
    EXPECT_EQ(Load("b.pb"), "");
    EXPECT_EQ(Load("c.pb"), std::nullopt);
    EXPECT_THAT(Resources->Held(), IsEmpty());

    // a.pb is still stored from the first run, so the second one reads the pack, stops at the
    // duplicate and leaves the stored entry as it was.
    EXPECT_THAT(Init(), ElementsAre("0", "0.5", "failed: The schema a.pb is already stored."));
    EXPECT_EQ(Load("a.pb"), "A");

    Net->ClearAllProto();
    EXPECT_EQ(Load("a.pb"), std::nullopt);
    EXPECT_EQ(Init().back(), "ok");
}

TEST_F(ProtoTest, APackThatIsMissingOrDamagedFailsAndStoresNothing)
{
    EXPECT_THAT(Init(), ElementsAre("0", StartsWith("failed: ")));

    const std::string pack = PackOf({{"a.pb", "A"}, {"b.pb", "B"}});
    // One case carries bytes after a whole pack, the other lacks its last byte. Progress reaches
    // 0.5 for both, so the failure lies in the content and not in the reading.
    for (const std::string& damaged : {pack + pack, pack.substr(0, pack.size() - 1)}) {
        Resources->Component().GC();
        Resources->Write(PackPath, damaged);
        EXPECT_THAT(Init(), ElementsAre("0", "0.5", StartsWith("failed: ")));
        EXPECT_EQ(Load("a.pb"), std::nullopt);
        EXPECT_THAT(Resources->Held(), IsEmpty());
    }
}

TEST_F(ProtoTest, InitialisingTheComponentAgainAtAnyStageDropsTheCallerAndLeaksNoReference)
{
    Resources->Write(PackPath, PackOf({{"a.pb", "A"}}));
    const CompleteCallback never = [](auto&&...) { ADD_FAILURE() << "answered by a store that is gone"; };
    // Resetting right after the call, before a frame is stepped, covers a stage that the loop
    // below does not, as that one resets from inside a progress report.
    Net->InitProto(never, nullptr);
    Net->InitComponent();
    for (const float stage : {0.0F, 0.5F, 1.0F}) {
        bool isReached = false;
        Net->InitProto(never, [&](float progress) {
            // 0, 0.5 and 1 are exact in binary, so comparing floats with == holds here.
            isReached = progress == stage;
            if (isReached)
                Net->InitComponent();
        });
        ASSERT_TRUE(StepUntil([&] { return isReached; }));
        Resources->Settle();
        EXPECT_EQ(Load("a.pb"), std::nullopt);
        EXPECT_THAT(Resources->Held(), IsEmpty());
    }
}

TEST_F(ProtoTest, TheEditingModeReadsSingleFilesAndRemembersThem)
{
    Add<BaseComponent>().SetEditorResourceMode(true);
    Net->InitComponent();
    AppDir.Write("Schemas/a.pb", "A");
    AppDir.Write("outside.pb", "no");
    EXPECT_EQ(Load("a.pb"), std::nullopt);
    EXPECT_TRUE(Console.Contains("Proto Root Path not Init!"));

    EXPECT_THAT(Init(), ElementsAre("1", "ok"));
    EXPECT_EQ(Load("a.pb"), "A");
    // The file exists, but the name leads out of the schema folder.
    EXPECT_EQ(Load("../outside.pb"), std::nullopt);
    // The miss is remembered: b.pb stays absent even after its file appears, until ClearAllProto
    // forgets it. The root path outlasts the clearing, as no second Init is needed.
    EXPECT_EQ(Load("b.pb"), std::nullopt);
    AppDir.Write("Schemas/b.pb", "B");
    EXPECT_EQ(Load("b.pb"), std::nullopt);
    Net->ClearAllProto();
    EXPECT_EQ(Load("b.pb"), "B");
}

} // namespace
} // namespace Trunel
