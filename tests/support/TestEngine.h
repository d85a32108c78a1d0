#pragma once

#include "support/TestHost.h"

namespace Trunel::Testing {

/// A test host for the runtime: its log goes to the engine console without a BaseComponent, and its pools are emptied
/// after each engine, so that no test sees what another left.
class TestEngine : public TestHost {
public:
    explicit TestEngine(Engine::HostOptions options = {});
};

} // namespace Trunel::Testing
