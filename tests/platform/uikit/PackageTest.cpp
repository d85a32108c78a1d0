/*
 * Compiles UI packages from JSON and checks how faulty sources, damaged binary descriptors and
 * circular components are refused. Sources go through the compiler to descriptor bytes, which
 * Package::Add or Descriptor::Read then parses, and CreateElement builds elements from the result.
 * FormatError is the expected failure for bad data at each of these stages.
 */
#include "platform/uikit/package/Package.h"

#include "StageFixture.h"

#include <random>

namespace Trunel::UiKit {
namespace {

using PackageTest = StageFixture;

// Touches many parts of the format at once, so that damage to its bytes can strike varied
// structures. The reference to "Other/icon" compiles although no package of that name is loaded.
constexpr std::string_view RichSource = R"({
    "Atlases": [{"Name": "atlas0", "Images": ["red.png"], "RotatedImages": ["quarters.png"]}],
    "Components": [
        {"Name": "Part", "Children": [{"Type": "Image", "Source": "red", "Size": [4, 4]}]},
        {"Name": "Main", "Controllers": [{"Name": "c", "Pages": ["a", "b"]}],
         "Transitions": [{"Name": "t", "Steps": [{"Target": "g", "Property": "X", "From": [0], "To": [1]}]}],
         "Children": [{"Type": "Group", "Name": "g"}, {"Source": "Part", "Group": "g"},
                      {"Type": "Image", "Source": "Other/icon", "Controller": "c", "Pages": ["b"]}]}]})";

TEST_F(PackageTest, TheCompilerNamesWhatIsWrongWithASource)
{
    // Pairs a faulty source with a word its error message must contain, so that the author can
    // find the mistake. The controller "c", for example, has no pages, so page "p" cannot be
    // resolved; in the "taken" case an image and a component claim the same name.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"Atlas": []})", "Atlas"},
        {R"({"Components": [{"Name": "A", "Children": [{"Type": "Button"}]}]})", "Button"},
        {R"({"Components": [{"Name": "A", "Children": [{"Source": "Typo"}]}]})", "Typo"},
        {R"({"Components": [{"Name": "A", "Children": [{"Group": "none"}]}]})", "none"},
        {R"({"Components": [{"Name": "A", "Controllers": [{"Name": "c"}], "Children": [{"Controller": "c", "Pages": ["p"]}]}]})",
         "page"},
        {R"({"Components": [{"Name": "A", "Transitions": [{"Name": "t", "Steps": [{"To": [1]}]}]}]})", "From"},
        {R"({"Atlases": [{"Name": "a", "Images": ["red.png"]}], "Components": [{"Name": "red"}]})", "taken"},
        {R"({"Atlases": [{"Name": "../a"}]})", "slash"},
    };
    for (const auto& [source, complaint] : cases) {
        const auto compile = [json = source] { Testing::CompileUiPackage("P", json); };
        EXPECT_THAT(compile, testing::ThrowsMessage<FormatError>(testing::HasSubstr(complaint))) << source;
    }
}

TEST_F(PackageTest, ReferencesToOtherPackagesBecomeDependencies)
{
    // Plain names such as "red" and "Part" resolve within the package itself and must not be
    // listed.
    EXPECT_THAT(Testing::AddUiPackage("P", RichSource)->GetDependencies(), testing::ElementsAre("Other"));
}

TEST_F(PackageTest, ADamagedDescriptorIsRefusedOrHarmless)
{
    const Bytes whole = Testing::CompileUiPackage("P", RichSource).Descriptor;
    // Every proper prefix must be refused, from no bytes at all up to one byte short of the whole.
    for (std::size_t size = 0; size < whole.size(); ++size)
        EXPECT_THROW(Descriptor::Read(whole.Slice(0, size)), FormatError) << size;

    std::mt19937 random(1);
    int accepted = 0;
    for (int round = 0; round < 400; ++round) {
        ByteBuffer damaged(whole.begin(), whole.end());
        // Flips a single bit: the shift is by random() % 8, so bits 0 to 7 can be hit.
        damaged[random() % damaged.size()] ^= 1 << random() % 8;
        try {
            const auto package = Package::Add(damaged, "", {});
            ++accepted;
            // The flip may have changed a name, so the component is created only if it can still
            // be found. Any exception other than FormatError fails the test.
            if (Package::FindItemByUrl("P/Main"))
                CreateElement("P/Main").Destroy();
            Package::Remove(package->GetInstanceID());
        } catch (const FormatError&) {
            continue;
        }
    }
    // Both outcomes must occur in the 400 rounds, otherwise one of the two paths was not
    // exercised.
    EXPECT_GT(accepted, 0);
    EXPECT_LT(accepted, 400);
}

TEST_F(PackageTest, AComponentThatContainsItselfLeavesNothingBehind)
{
    Testing::AddUiPackage(
        "P",
        R"({"Components": [{"Name": "A", "Children": [{"Source": "B"}]}, {"Name": "B", "Children": [{"Source": "A"}]}]})");
    // The circle passes the compiler and is detected only on creation, which must end in an error
    // instead of endless nesting. The elements built up to that point must be gone afterwards.
    EXPECT_THROW(CreateElement("P/A"), FormatError);
    EXPECT_THROW(CreateElement("P/Missing"), std::invalid_argument);
    EXPECT_THAT(Stage::Get().GetWings().GetChildren(), testing::IsEmpty());
}

} // namespace
} // namespace Trunel::UiKit
