/*
 * Checks the reference pool that objects are drawn from and handed back to, and the event raising
 * built on it. The pool is static state shared by the whole program, so the fixture empties it
 * before a test and turns the strict check off afterwards. The tests acquire objects through the
 * owning Pooled pointer, give them back by resetting it, and compare the pool's running counts
 * with sums worked out by hand.
 */
#include "kernel/core/QoException.h"
#include "kernel/pool/EventArgs.h"

#include <gmock/gmock.h>

#include <thread>

namespace Trunel {
namespace {

struct Ticket : Poolable<Ticket> {
    int Number = 0;
};
struct GoldenTicket : Poolable<GoldenTicket, Ticket> {};

struct Pool : testing::Test {
    Pool() { ReferencePool::ClearAll(); }
    ~Pool() override { ReferencePool::SetEnableStrictCheck(false); }

    /// Unused, using, acquired, released, added, removed.
    static std::array<int, 6> Counters()
    {
        // Reads the first pool only, so the counts mean something just in tests that have used a
        // single class since the clearing.
        const ReferencePoolInfo info = ReferencePool::GetAllReferencePoolInfos().at(0);
        return {info.UnusedReferenceCount,  info.UsingReferenceCount, info.AcquireReferenceCount,
                info.ReleaseReferenceCount, info.AddReferenceCount,   info.RemoveReferenceCount};
    }
};

TEST_F(Pool, HandsOutTheOldestFreeObjectClearedAndDeafToItsEarlierCallbacks)
{
    Pooled<Ticket> first = ReferencePool::Acquire<Ticket>();
    Pooled<Ticket> second = ReferencePool::Acquire<Ticket>();
    Ticket* address = first.get();
    first->Number = 7;
    auto lateCallback = first->GetLifetime().Bind([address] { address->Number = 8; });
    first.reset();
    second.reset();

    const Pooled<Ticket> again = ReferencePool::Acquire<Ticket>();
    lateCallback();
    EXPECT_EQ(again.get(), address);
    EXPECT_EQ(again->Number, 0);
    EXPECT_EQ(Counters(), (std::array{1, 1, 3, 2, 2, 0}));

    ReferencePool::Add<Ticket>(2);
    // Asking for five takes just the three that are free; the one still held by again is not
    // touched.
    ReferencePool::Remove<Ticket>(5);
    EXPECT_EQ(Counters(), (std::array{0, 1, 3, 2, 4, 3}));
}

TEST_F(Pool, AnObjectGoesBackToTheQueueOfItsExactClass)
{
    Pooled<Ticket>(ReferencePool::Acquire<GoldenTicket>()).reset();
    const Pooled<Ticket> plain = ReferencePool::Acquire<Ticket>();
    EXPECT_EQ(dynamic_cast<GoldenTicket*>(plain.get()), nullptr);
    EXPECT_EQ(ReferencePool::GetCount(), 2);
}

TEST_F(Pool, MisuseIsNamed)
{
    ReferencePool::SetEnableStrictCheck(true);
    // Giving up ownership leaves a raw pointer, which is what lets the same object be released
    // twice below.
    Ticket* released = ReferencePool::Acquire<Ticket>().release();
    ReferencePool::Release(released);
    const std::pair<std::function<void()>, const char*> cases[] = {
        {[] { ReferencePool::Release(Pooled<IReference>()); }, "Reference is invalid."},
        {[&] { ReferencePool::Release(released); }, "The reference has been released."},
        {[] { ReferencePool::Acquire(nullptr); }, "Reference type is invalid."},
        {[] { ReferencePool::Add<IReference>(1); }, "Reference type is not a non-abstract class type."},
        {[] { ReferencePool::Add<Lifetime>(1); }, "Reference type 'Trunel::Lifetime' is invalid."},
    };
    for (const auto& [misuse, message] : cases)
        EXPECT_THAT(misuse, testing::ThrowsMessage<QoException>(testing::StrEq(message)));
}

TEST_F(Pool, ThreadsNeverShareAnObjectWhileThePoolIsDropped)
{
    std::vector<std::jthread> threads;
    for (int id = 1; id <= 4; ++id) {
        threads.emplace_back([id] {
            for (int i = 0; i < 3000; ++i) {
                const Pooled<Ticket> ticket = ReferencePool::Acquire<Ticket>();
                // A nonzero old number would mean the object came uncleared or is held by another
                // thread; the number is read again after the clearing to catch a write in between.
                ASSERT_EQ(std::exchange(ticket->Number, id), 0);
                if (i % 100 == 0)
                    ReferencePool::ClearAll();
                ASSERT_EQ(ticket->Number, id);
            }
        });
    }
}

TEST_F(Pool, AnEventTakesArgumentsOnlyForAListenerAndGivesThemBackWhenItThrows)
{
    EventHandler<Pool, NoParamEventArgs> event;
    // With no listener nothing is acquired, so not even a pool for the argument class comes into
    // being.
    RaiseEvent(event, *this);
    EXPECT_EQ(ReferencePool::GetCount(), 0);

    event.Add([](Pool&, NoParamEventArgs&) { throw QoException(); });
    EXPECT_THROW(RaiseEvent(event, *this), QoException);
    EXPECT_EQ(Counters(), (std::array{1, 0, 1, 1, 1, 0}));
}

} // namespace
} // namespace Trunel
