/*
 * Loads one asset from an archive damaged in one of five ways, once with the bad bytes on the CDN
 * and once with them in the download cache. A rejected load must give null, log the error named in
 * the table and leave nothing held. The fixture keeps the good bytes, each test puts a damaged
 * copy in place before Start, and the asset must load later in the same run once good bytes can be
 * had.
 */
#include "resource/stream/ArchiveFixture.h"

namespace Trunel {
namespace {

using Testing::TestCdn;

struct Damage {
    const char* Name;
    std::string (*Apply)(std::string container);
    const char* Error;
    /// The line that says why, when the engine has a word for it.
    const char* Reason = nullptr;
};

constexpr const char* RejectedByContainer = "Async Deserialize Error!";
constexpr const char* RejectedByEngine = "Load From Memory Error!";
constexpr const char* Unsigned = "[Trunel] FormatError: The archive is damaged, or was not signed for this app.";

// Flipping the lowest bit of the last byte keeps the length, and the engine's error is expected;
// dropping that byte already fails in the container. ForeignSignature packs the same asset path
// with a fresh TestCdn instead of the fixture's own.
const Damage Damages[] = {
    {"FlippedByte", [](std::string file) { return file.back() ^= 1, file; }, RejectedByEngine, Unsigned},
    {"Truncation", [](std::string file) { return file.substr(0, file.size() - 1); }, RejectedByContainer},
    {"Nothing", [](std::string) { return std::string(); }, RejectedByContainer},
    {"HtmlPage", [](std::string) { return std::string("<html>Sign in to this network</html>"); }, RejectedByContainer},
    {"ForeignSignature", [](std::string) { return TestCdn().Pack({{AssetAt("code"), "forged"}}); }, RejectedByEngine,
     Unsigned},
};

class DamagedArchiveTest : public ArchiveFixture, public ::testing::WithParamInterface<Damage> {
protected:
    void ExpectRejected()
    {
        // Forgets earlier output, because the checks below are about this load alone and one test
        // comes here twice.
        Console.Clear();
        EXPECT_EQ(Resources->Load(Code), nullptr);
        EXPECT_TRUE(Console.Contains(fmt::format("AssetArchive Load Error: {} {}", Archive, GetParam().Error)));
        if (GetParam().Reason) {
            EXPECT_EQ(Console.Count(GetParam().Reason), 1);
        }
        for (const std::string& line : Console.Lines())
            EXPECT_THAT(line, ::testing::StartsWith("[Trunel] "));
        EXPECT_THAT(Resources->Held(), ::testing::IsEmpty());
    }

    void ExpectHealed(int downloads)
    {
        EXPECT_EQ(TextOf(Resources->Load(Code)), "code");
        EXPECT_EQ(Server.Count(UrlPath(Archive)), downloads);
        // Waits until the cache write is reported, since a test reads the cached file right after
        // this.
        ASSERT_TRUE(StepUntil([&] { return Console.Contains(Archive + " Cache Done!"); }));
    }

    const std::string Code = AssetAt("code");
    // CacheFile and Good are initialised from Archive, so it has to be declared before them.
    const std::string Archive = AddArchive("scripts", {"code"});
    const std::string CacheFile = "Download/StreamingAssets/" + Archive;
    const std::string Good = Cdn.Dir.Read(TestCdn::Locate(Archive));
};

INSTANTIATE_TEST_SUITE_P(, DamagedArchiveTest, ::testing::ValuesIn(Damages),
                         [](auto& test) { return test.param.Name; });

TEST_P(DamagedArchiveTest, OnTheCdnItFailsInThisRunAndTheNextUntilTheCdnIsRight)
{
    Cdn.Dir.Write(TestCdn::Locate(Archive), GetParam().Apply(Good));
    Start();
    ExpectRejected();
    Restart();
    // A rejected download must not be kept. If it were, the second run would read it from the
    // cache and the server would see two requests by the end instead of three: one for each
    // failure and one for the good file.
    EXPECT_FALSE(DataDir.Exists(CacheFile));
    Start();
    ExpectRejected();

    Cdn.Dir.Write(TestCdn::Locate(Archive), Good);
    ExpectHealed(3);
}

TEST_P(DamagedArchiveTest, InTheCacheItFailsOnceAndIsDownloadedAgain)
{
    DataDir.Write(CacheFile, GetParam().Apply(Good));
    Start();
    ExpectRejected();
    // The cached copy was tried without asking the server; its rejection is what makes the next
    // load download the archive.
    EXPECT_EQ(Server.Count(UrlPath(Archive)), 0);

    ExpectHealed(1);
    EXPECT_EQ(DataDir.Read(CacheFile), Good);
}

} // namespace
} // namespace Trunel
