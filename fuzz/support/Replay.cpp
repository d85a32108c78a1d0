// Stands in for libFuzzer where the fuzz targets are tests: every file of the folders named on the command line goes
// to the target, and then a fixed series of mutations of them. The same build always runs the same inputs.

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace {

using Input = std::vector<std::uint8_t>;

constexpr int MutationCount = 10000;

// Takes the regular files directly in each folder, not those of subfolders. An argument that is no
// folder is passed over.
std::vector<Input> ReadInputs(int argc, char** argv)
{
    std::vector<std::filesystem::path> files;
    for (int i = 1; i < argc; ++i) {
        if (!std::filesystem::is_directory(argv[i]))
            continue;
        for (const auto& entry : std::filesystem::directory_iterator(argv[i])) {
            if (entry.is_regular_file())
                files.push_back(entry.path());
        }
    }
    // Directories list their entries in no fixed order. The mutator picks inputs by index, so
    // without the sort the same random numbers would give other mutations.
    std::ranges::sort(files);
    std::vector<Input> inputs;
    for (const std::filesystem::path& file : files) {
        std::ifstream stream(file, std::ios::binary);
        // Stream buffer iterators read raw bytes and skip no white space. An empty file gives an
        // empty input, which is kept.
        inputs.emplace_back(std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>());
    }
    return inputs;
}

// Makes new inputs from the ones read. The generator starts from a fixed seed and its state runs
// on from call to call, so one more or one fewer draw changes every later mutation.
class Mutator {
public:
    /// One to four edits of the kinds that break readers: flipped bits, extreme numbers, and bytes that go missing,
    /// come twice or come from elsewhere.
    Input Mutate(const std::vector<Input>& inputs)
    {
        // A copy, so the inputs stay as read and mutations do not build on each other. The list
        // must not be empty, which main checks first.
        Input input = inputs[Below(inputs.size())];
        for (std::size_t edits = 1 + Below(4); edits > 0; --edits)
            Edit(input, inputs[Below(inputs.size())]);
        return input;
    }

private:
    // A number from 0 to bound - 1, or 0 without a draw when the bound is 0. The standard fixes
    // the output of mt19937 but not that of its distributions, so the plain remainder gives the
    // same numbers with every library.
    std::size_t Below(std::size_t bound) { return bound == 0 ? 0 : m_Random() % bound; }

    void Edit(Input& input, const Input& other)
    {
        // May equal the size, which lets insertions append and lets an empty input grow. The cases
        // that change bytes in place then do nothing.
        const std::size_t at = Below(input.size() + 1);
        switch (Below(6)) {
        case 0:
            if (at < input.size())
                input[at] ^= static_cast<std::uint8_t>(1U << Below(8));
            break;
        case 1: {
            constexpr std::array<std::uint32_t, 6> extremes{0, 1, 0x7f, 0x80, 0x7fffffff, 0xffffffff};
            const std::uint32_t value = extremes[Below(extremes.size())];
            // Writes the low byte first, so 0x7fffffff becomes ff ff ff 7f, and stops at the end
            // of the input: at offset 4 of 6 bytes only two are written.
            for (std::size_t i = 0; i < 4 && at + i < input.size(); ++i)
                input[at + i] = static_cast<std::uint8_t>(value >> (8 * i));
            break;
        }
        // Removes between nothing and all of the rest: at offset 3 of 10 bytes, 0 to 7 bytes.
        case 2:
            input.erase(input.begin() + static_cast<std::ptrdiff_t>(at),
                        input.begin() + static_cast<std::ptrdiff_t>(at + Below(input.size() - at + 1)));
            break;
        case 3: {
            // The piece is copied out first, because a vector may not insert a range of its own
            // elements.
            const std::size_t from = Below(input.size() + 1);
            const Input piece(input.begin() + static_cast<std::ptrdiff_t>(from),
                              input.begin() + static_cast<std::ptrdiff_t>(from + Below(input.size() - from + 1)));
            input.insert(input.begin() + static_cast<std::ptrdiff_t>(at), piece.begin(), piece.end());
            break;
        }
        case 4: {
            // Here no copy is needed: the input being edited is itself a copy, so `other` is a
            // different vector even when both came from the same file.
            const std::size_t from = Below(other.size() + 1);
            const auto first = other.begin() + static_cast<std::ptrdiff_t>(from);
            input.insert(input.begin() + static_cast<std::ptrdiff_t>(at), first,
                         first + static_cast<std::ptrdiff_t>(Below(other.size() - from + 1)));
            break;
        }
        default:
            input.insert(input.begin() + static_cast<std::ptrdiff_t>(at), static_cast<std::uint8_t>(m_Random()));
            break;
        }
    }

    std::mt19937 m_Random{20261229};
};

} // namespace

int main(int argc, char** argv)
{
    const std::vector<Input> inputs = ReadInputs(argc, argv);
    if (inputs.empty()) {
        std::fputs("usage: FUZZ_TARGET FOLDER...\nNone of the folders holds an input.\n", stderr);
        return 2;
    }
    // The inputs go first as they are, so a failure on a known file shows before any mutation. The
    // return value is not looked at: a target fails by ending the process.
    for (const Input& input : inputs)
        LLVMFuzzerTestOneInput(input.data(), input.size());
    Mutator mutator;
    for (int i = 0; i < MutationCount; ++i) {
        const Input input = mutator.Mutate(inputs);
        LLVMFuzzerTestOneInput(input.data(), input.size());
    }
    std::printf("%zu inputs and %d mutations of them\n", inputs.size(), MutationCount);
    return 0;
}
