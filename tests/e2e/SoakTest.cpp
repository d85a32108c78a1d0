#include "e2e/SampleTest.h"

#include <fmt/format.h>

namespace Trunel::Testing {
namespace {

using SampleDrill = SampleTest;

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
    local function takeStock()
        -- What was still loading when its screen closed is listed at 0, until it has arrived and been recycled.
        repeat
            collect()
        until not (describe(resources:GetAllAssetRefCnts()) .. describe(resources:GetAllAssetArchiveRefCnts())):find("=0")
        collect()
        collect()
        return ("%d objects; %s; %s"):format(Engine.Object.LiveCount, describe(resources:GetAllAssetRefCnts()),
                                            describe(resources:GetAllAssetArchiveRefCnts()))
    end
    local function residentKiB()
        Trunel.EngineUtil.GC()
        local status <close> = io.open("/proc/self/status")
        return tonumber(status:read("a"):match("VmRSS:%s*(%d+)"))
    end

    -- The first round makes what the engine makes once, such as its shaders.
    local firstStock, earlyKiB
    for round = 1, rounds do
        for _, screen in ipairs({ "town", "world", "battle" }) do
            open(screen)
            frames(20)
            open("menu")
            frames(30)
        end
        local stock = takeStock()
        firstStock = firstStock or stock
        assert(stock == firstStock, ("round 1: %s\nround %d: %s"):format(firstStock, round, stock))
        if round == 20 then earlyKiB = residentKiB() end
    end
    if earlyKiB then
        local lateKiB = residentKiB()
        print(("Resident: %d KiB at round 20, %d KiB at round %d"):format(earlyKiB, lateKiB, rounds))
        assert(lateKiB <= 1.05 * earlyKiB)
    end
)lua";

TEST_F(SampleDrill, EveryScreenGivesBackAllThatItTook)
{
    const std::string console = Tour(fmt::format("local rounds = {}\n{}", GetDrillRounds(), Soak));
    if (const std::size_t at = console.find("Resident:"); at != std::string::npos)
        fmt::print("{}\n", console.substr(at, console.find('\n', at) - at));
}

} // namespace
} // namespace Trunel::Testing
