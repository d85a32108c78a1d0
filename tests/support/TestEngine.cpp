/*
 * Wraps the test host in two hooks: the log helper is set before an engine starts, and removed
 * after it quits, when the pools are emptied too.
 */
#include "support/TestEngine.h"

#include "kernel/log/DefaultLogHelper.h"
#include "kernel/log/Log.h"
#include "kernel/pool/ReferencePool.h"

namespace Trunel::Testing {

namespace {

void StartRuntime()
{
    Log::SetHelper(std::make_shared<DefaultLogHelper>());
}

void ClearRuntime()
{
    Log::SetHelper(nullptr);
    ReferencePool::ClearAll();
}

} // namespace

TestEngine::TestEngine(Engine::HostOptions options)
    : TestHost(std::move(options), {.BeforeStart = &StartRuntime, .AfterQuit = &ClearRuntime})
{
}

} // namespace Trunel::Testing
