/*
 * Opens and closes the sample's screens round after round and checks that nothing piles up. The
 * Lua text takes stock of live objects, loaded packages and reference counts after each round and
 * compares it with the first round's. The C++ side supplies the number of rounds and the package
 * names, and prints the figures that the script reports.
 */
#include "e2e/SampleTest.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <filesystem>

namespace Trunel::Testing {
namespace {

using SampleDrill = SampleTest;

// takeStock collects until no count is 0, since such an asset is still on its way out and would
// make equal rounds look different. seenPackages guards against an empty success: a package that
// no screen loaded would never be missed. Resident memory is first read at round 20, so the usual
// 3 rounds skip that check. In a longer drill it may grow by 5 percent, for example from 100000
// KiB to 105000.
constexpr std::string_view Soak = R"lua(
    local resources = Trunel.GameEntry.GetComponent("ResourceComponent")
    local function describe(counts)
        local lines = {}
        for path, count in pairs(counts) do table.insert(lines, path .. "=" .. count) end
        table.sort(lines)
        return table.concat(lines, " ")
    end
    local function collect()
        collectgarbage()
        Trunel.GameEntry.GetComponent("BaseComponent"):DoGC()
        frames(3)
    end
    local seenPackages = {}
    local function describePackages()
        local names = {}
        for _, name in ipairs(packages) do
            if UiKit.Package.Find(name) then
                table.insert(names, name)
                seenPackages[name] = true
            end
        end
        return table.concat(names, " ")
    end
    local function takeStock()
        -- What was still loading when its screen closed is listed at 0, until it has arrived and been recycled.
        repeat
            collect()
        until not (describe(resources:GetAllAssetRefCnts()) .. describe(resources:GetAllAssetArchiveRefCnts())):find("=0")
        collect()
        collect()
        return ("%d objects; packages %s; %s; %s"):format(Engine.Object.LiveCount, describePackages(),
                                                         describe(resources:GetAllAssetRefCnts()),
                                                         describe(resources:GetAllAssetArchiveRefCnts()))
    end
    local function residentKiB()
        Trunel.EngineUtil.GC()
        local status <close> = io.open("/proc/self/status")
        return tonumber(status:read("a"):match("VmRSS:%s*(%d+)"))
    end

    -- The first round makes what the engine makes once, such as its shaders. Packages are not among that.
    local menuPackages = describePackages()
    local firstStock, earlyKiB
    for round = 1, rounds do
        for _, screen in ipairs({ "town", "world", "battle" }) do
            open(screen)
            frames(20)
            describePackages()
            open("menu")
            frames(30)
        end
        local stock = takeStock()
        for _, name in ipairs(packages) do assert(seenPackages[name], "the package " .. name .. " was never loaded") end
        assert(describePackages() == menuPackages, ("%s were loaded before, %s now"):format(menuPackages, describePackages()))
        firstStock = firstStock or stock
        assert(stock == firstStock, ("round 1: %s\nround %d: %s"):format(firstStock, round, stock))
        if round == 20 then earlyKiB = residentKiB() end
    end
    print(("Stock after each of %d rounds: %s"):format(rounds, firstStock))
    if earlyKiB then
        local lateKiB = residentKiB()
        print(("Resident: %d KiB at round 20, %d KiB at round %d"):format(earlyKiB, lateKiB, rounds))
        assert(lateKiB <= 1.05 * earlyKiB)
    end
)lua";

/// The sample's UI packages, as a Lua sequence of their names.
std::string ListPackages()
{
    std::vector<std::string> names;
    for (const auto& folder : std::filesystem::directory_iterator(TRUNEL_SAMPLE_PROJECT "/Assets/Resources/UiKit"))
        names.push_back(fmt::format("\"{}\"", folder.path().filename().native()));
    // Folders are listed in no fixed order. Sorting makes the Lua text the same on each run, so
    // folders B and A give { \"A\", \"B\" }.
    std::ranges::sort(names);
    return fmt::format("{{ {} }}", fmt::join(names, ", "));
}

TEST_F(SampleDrill, EveryScreenGivesBackAllThatItTook)
{
    // The two locals come first because the script reads them by name. Soak is passed as an
    // argument rather than joined to the format, so its own braces are left alone. The order
    // matters too: rounds takes the number and packages the table.
    const std::string console =
        Tour(fmt::format("local rounds, packages = {}, {}\n{}", GetDrillRounds(), ListPackages(), Soak));
    for (const std::string_view figure : {"Stock after", "Resident:"}) {
        // The memory line is printed only from 20 rounds on, so not finding it is no failure. Each
        // figure is cut off at the end of its line.
        if (const std::size_t at = console.find(figure); at != std::string::npos)
            fmt::print("{}\n", console.substr(at, console.find('\n', at) - at));
    }
}

} // namespace
} // namespace Trunel::Testing
