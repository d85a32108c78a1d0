/*
 * Checks how typed delegates carry values between C++ and Lua. Each test compiles a short chunk
 * with Bind, calls it through one delegate type and compares the converted result. The chunk sees
 * its arguments as "...", with the table first where the type takes one.
 */
#include "script/LuaDelegates.h"

#include "platform/lua/State.h"

#include <gmock/gmock.h>

namespace Trunel {
namespace {

class LuaDelegates : public testing::Test {
protected:
    template <class Function>
    Function Bind(std::string_view body)
    {
        return Function(State->Compile(body));
    }

    std::shared_ptr<Lua::State> State = Lua::State::Create();
    // Bind uses State, so State must be declared first.
    Lua::Table Self = Bind<LuaFuncTableReturnTable>("return {name = 'self'}")({});
};

TEST_F(LuaDelegates, ArgumentsArriveInOrderAfterTheTable)
{
    const auto count = Bind<LuaFuncTableMoreObjectReturnInt>("return select('#', ...)");
    EXPECT_EQ(count(Self, {}), 1);
    // Trailing nils still count: the table and three values make 4.
    EXPECT_EQ(count(Self, {{1, nullptr, nullptr}}), 4);
    EXPECT_EQ(count(Self, {ValueList(1000)}), 1001);
    EXPECT_EQ(Bind<LuaFuncMoreObjectReturnString>("return table.concat({...}, ' ')")({{1, 2.5, "x"}}), "1 2.5 x");

    const auto handle =
        Bind<LuaFuncProtocolHandle>("local self, bytes, a, b, c = ... "
                                    "return self.name == 'self' and #bytes * 1000 + a * 100 + b * 10 + c");
    // Two bytes give 2000, and 3, 4 and 5 add 345. Both bytes are zero, so the length would be
    // wrong if the data were cut at the first one.
    EXPECT_EQ(handle(Self, AsBytes(std::string_view("\0\0", 2)), 3, 4, 5), 2345);
    // Lua integers are signed 64-bit, so the largest unsigned 64-bit value arrives as -1, while
    // the 32-bit one below fits and stays positive.
    EXPECT_TRUE(Bind<LuaFuncTableUlongReturnBool>("return select(2, ...) == -1")(Self, UINT64_MAX));
    EXPECT_TRUE(Bind<LuaFuncTableUintReturnBool>("return select(2, ...) == 0xffffffff")(Self, UINT32_MAX));
}

TEST_F(LuaDelegates, ResultsAreConvertedAsLuaWould)
{
    // Follows Lua's truth rule, where 0 is true; a chunk that returns nothing gives false.
    EXPECT_EQ(Bind<LuaFuncReturnInt>("return 0")(), true);
    EXPECT_EQ(Bind<LuaFuncReturnInt>("")(), false);
    EXPECT_EQ(Bind<LuaFuncReturnString>("return nil")(), std::nullopt);
    EXPECT_EQ(Bind<LuaFuncReturnString>("return 12, 13")(), "12");
    // Fractions are cut towards zero, and NaN below becomes 0.
    EXPECT_EQ(Bind<LuaFuncLuaTableReturnInt>("return -2.7")(Self), -2);
    EXPECT_EQ(Bind<LuaFuncLuaTableReturnInt>("return 0/0")(Self), 0);
    EXPECT_EQ(Bind<LuaFuncMoreObjectReturnLong>("return math.maxinteger")({}), INT64_MAX);
    EXPECT_THAT(Bind<LuaFuncReturnListUlong>("return {-1, 1 << 40}")(Self), testing::ElementsAre(-1, 1LL << 40));
    EXPECT_FALSE(Bind<LuaFuncTableReturnTable>("")(Self));

    // Lua compares tables by identity, so this shows that the same table comes back, not a copy.
    const Value table = Bind<LuaFuncReturnObject>("kept = {} return kept")();
    EXPECT_TRUE(Bind<LuaFuncTableObjectReturnBool>("return select(2, ...) == kept")(Self, table));
}

TEST_F(LuaDelegates, AnErrorIsThrownUnlessAHandlerTakesIt)
{
    const auto fail = Bind<LuaFuncReturnString>("error(setmetatable({}, {__tostring = function() return 'odd' end}))");
    EXPECT_THAT(fail, testing::ThrowsMessage<Lua::LuaException>("odd"));

    std::string order;
    State->AddLuaExceptionHandler([&](const Value& error, std::string_view traceback) {
        order += "1";
        EXPECT_EQ(error, Value("odd"));
        // The trace begins inside error itself, so it was taken before the stack unwound.
        EXPECT_THAT(std::string(traceback), testing::StartsWith("stack traceback:\n\t[C]: in function 'error'"));
    });
    State->AddLuaExceptionHandler([&](const Value&, std::string_view) { order += "2"; });
    // With handlers added, the same call no longer throws and gives an empty result; the handlers
    // run in the order they were added.
    EXPECT_EQ(fail(), std::nullopt);
    EXPECT_EQ(order, "12");
}

} // namespace
} // namespace Trunel
