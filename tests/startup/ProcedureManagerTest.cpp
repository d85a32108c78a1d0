/*
 * Tests a chain of startup procedures with a fake one that fails on entry and completes after its
 * retry. Each callback adds a letter to a shared trace, so the order of calls can be compared as
 * text. Time moves one second a step, and the manager is updated by hand after each.
 */
#include "startup/ProcedureManager.h"

#include "platform/engine/core/Time.h"
#include "support/TestEngine.h"

#include <gtest/gtest.h>

namespace Trunel {
namespace {

/// Fails when it is entered and succeeds when it is entered again.
class FailsOnce final : public ProcedureBase {
public:
    FailsOnce(std::string& trace, std::shared_ptr<ProcedureBase> next) : m_Trace(trace), m_Next(std::move(next)) {}

private:
    void OnEnter() override
    {
        m_Trace += 'E';
        FailToRetry(3);
    }
    void OnReEnter() override { m_Trace += 'R'; }
    void OnUpdate() override
    {
        if (!IsNeedRetry())
            Complete(m_Next);
        m_Trace += '.';
    }

    std::string& m_Trace;
    std::shared_ptr<ProcedureBase> m_Next;
};

struct ProcedureChain : testing::Test, Testing::TestEngine {
    void RunSeconds(int seconds)
    {
        for (int i = 0; i < seconds; ++i) {
            Step(1, 1);
            Manager.Update();
        }
    }

    // Declared before Manager because the procedures keep a reference to it.
    std::string Trace;
    ProcedureManager Manager{nullptr};
};

TEST_F(ProcedureChain, ARetryWaitsInScaledTimeAndTheChainEndsAfterItsLastStep)
{
    Manager.StartProcedure(std::make_shared<FailsOnce>(Trace, std::make_shared<FailsOnce>(Trace, nullptr)));
    RunSeconds(3);
    // Two updates wait; in the third the 3 seconds are up, so R, the next procedure's E and the
    // dot all fall in one update.
    EXPECT_EQ(std::exchange(Trace, ""), "E..RE.");

    Engine::Time::SetTimeScale(0);
    RunSeconds(4);
    Engine::Time::SetTimeScale(2);
    RunSeconds(5);
    // Four frozen seconds give four dots. At double speed the first second brings the wait to 2 of
    // 3, one more dot, and the next ends it with "R.". The last three updates add nothing, as the
    // chain is over.
    EXPECT_EQ(Trace, ".....R.");
}

TEST_F(ProcedureChain, ASecondStartIsRefused)
{
    Manager.StartProcedure(std::make_shared<FailsOnce>(Trace, nullptr));
    Manager.StartProcedure(std::make_shared<FailsOnce>(Trace, nullptr));
    // A single E: the second procedure was not entered, and the first keeps running.
    EXPECT_EQ(Trace, "E");
    EXPECT_TRUE(Console.Contains("Procedure already Running!"));
}

} // namespace
} // namespace Trunel
