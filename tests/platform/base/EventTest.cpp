/*
 * Pins down what an Event does when a handler changes or destroys it in the middle of a raise, and
 * how a Lifetime cuts off the handlers and callbacks bound to it.
 */
#include "platform/base/Event.h"

#include <gtest/gtest.h>

#include <string>

namespace Trunel {
namespace {

TEST(Event, HandlersMayBeAddedAndRemovedDuringARaise)
{
    Event<> event;
    std::string calls;
    const int first = 0;
    const int second = 0;
    event.Add(
        [&] {
            // b is removed before its turn and must not run. d joins during the first raise and
            // waits for the second, so the raises add "ac" and then "cd".
            calls += 'a';
            event.Remove(&first);
            event.Remove(&second);
            event.Add([&] { calls += 'd'; });
        },
        &first);
    event.Add([&] { calls += 'b'; }, &second);
    event.Add([&] { calls += 'c'; });

    event.Raise();
    EXPECT_EQ(calls, "ac");
    event.Raise();
    EXPECT_EQ(calls, "accd");
}

TEST(Event, AHandlerMayDestroyTheEvent)
{
    auto event = std::make_unique<Event<>>();
    event->Add([&] { event.reset(); });
    event->Add([] { FAIL() << "called by an event that is gone"; });
    event->Raise();
    EXPECT_FALSE(event);
}

TEST(Event, AHandlerGoesWithItsLifetime)
{
    Event<int> event;
    Lifetime lifetime;
    int sum = 0;
    event.Add(lifetime, [&](int value) { sum += value; });
    event.Raise(1);
    lifetime.End();
    event.Raise(10);
    EXPECT_EQ(sum, 1);
    EXPECT_FALSE(event.HasHandlers());
}

TEST(Lifetime, ACallbackOfAnEarlierLifeDoesNothing)
{
    std::string calls;
    auto lifetime = std::make_unique<Lifetime>();
    auto early = lifetime->Bind([&] { calls += 'e'; });
    early();
    lifetime->End();
    auto late = lifetime->Bind([&] { calls += 'l'; });
    // early was bound before End and adds nothing more, while late works until the lifetime is
    // destroyed, hence "el".
    early();
    late();
    lifetime.reset();
    late();
    EXPECT_EQ(calls, "el");
}

} // namespace
} // namespace Trunel
