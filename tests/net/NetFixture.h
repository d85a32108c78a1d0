/*
 * Boots a test engine with the config and net components and gathers in Heard what callbacks and
 * events report. Config and Net stay null until Start runs, which writes the config file before
 * the components initialise, so call it first.
 */
#pragma once

#include "kernel/config/ConfigComponent.h"
#include "kernel/core/GameEntry.h"
#include "net/NetComponent.h"
#include "support/TestEngine.h"

#include <gmock/gmock.h>

namespace Trunel {

class NetFixture : public ::testing::Test, public Testing::TestEngine {
protected:
    void Start(std::string_view gameConfig = {})
    {
        WriteConfig("Game.txt", gameConfig);
        Config = &Add<ConfigComponent>();
        Net = &Add<NetComponent>();
        GameEntry::InitComponents();
    }

    [[nodiscard]] bool StepUntilHeard(std::size_t count)
    {
        return StepUntil([&] { return Heard.size() >= count; });
    }

    ConfigComponent* Config = nullptr;
    NetComponent* Net = nullptr;
    /// What the callbacks and events said, in order.
    std::vector<std::string> Heard;
};

} // namespace Trunel
