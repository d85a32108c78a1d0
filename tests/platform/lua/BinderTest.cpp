/*
 * Binds a few small native types and functions into a module named T, then runs Lua expressions
 * against it and compares the printed results or error messages. The fixture describes the module
 * first and installs it into the state last; a test then prepares globals through Run or
 * GetGlobals and hands pairs of expression and expected text to ExpectAll, which evaluates them
 * through Show. One bell is shared by C++ and the scripts, so a test can raise its event, end its
 * lifetime or drop the state and look at what is left.
 */
#include "platform/lua/Binder.h"

#include "platform/lua/State.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <map>

namespace Trunel::Lua {
namespace {

// The gap between the values matters: 2 fits the underlying type but is no enumerator, so
// Echo.Side(2) has to be refused, while Right crosses to Lua as 4.
enum class Side : std::uint8_t { Left = 1, Right = 4 };

// Not bound as a class. Scripts reach Tag only because the binding of Square lists it, and
// &Square::Tag is in fact a pointer to a member of Tagged, so the binder has to accept members
// inherited from an unbound base.
struct Tagged {
    virtual ~Tagged() = default;
    int Tag = 7;
};

struct Shape {
    virtual ~Shape() = default;
    int GetCorners() const noexcept { return Corners; }
    int Corners = 0;
};

/// Its bound base does not come first, so a cast moves the pointer.
struct Square : Tagged, Shape {
    // Corners belongs to a base, so it is assigned in the body; a member initializer list cannot
    // name it.
    explicit Square(float side) : Side(side) { Corners = 4; }
    // The two overloads give results that tell them apart: with a side of 2, Scale(3) is 6 and
    // Scale(3, 0.5) is 2 * 3 * 0.5 = 3.
    float Scale(int factor) const { return Side * static_cast<float>(factor); }
    float Scale(float x, float y) const { return Side * x * y; }

    float Side;
};

// Deliberately left out of the module, so that an object of this type has to appear in Lua as its
// nearest bound class, Square.
struct UnboundTile : Square {
    UnboundTile() : Square(2) {}
};

// Lent to scripts by reference and not by shared_ptr, so its Lifetime is what tells the Lua side
// that the object is gone. It also holds the things a script can leave behind in C++: event
// handlers, a callback and a plain Lua value.
struct Bell {
    const Lifetime& GetLifetime() const { return Life; }

    Event<Bell&, int> Rang;
    std::function<int(const std::string&)> Answer;
    Value Kept;
    Lifetime Life;
};

// Takes and returns the value by copy, so one call exercises the conversion from Lua and the one
// back to Lua for the same type.
template <class T>
T Echo(T value)
{
    return value;
}

// The order of the Kind overloads is part of the tests, since the first one that fits is called.
// The integer one stands before float, which also accepts 1, and Square stands before Shape*,
// which would accept a Square as well. The last one fills its two trailing parameters from {5,
// true} when the script leaves them out.
void BindEchoes(Module& module)
{
    module.Static("Echo")
        .Function("Bool", Echo<bool>)
        .Function("Short", Echo<std::uint16_t>)
        .Function("Unsigned", Echo<std::uint64_t>)
        .Function("Side", Echo<Side>)
        .Function("Text", Echo<NullableString>)
        .Function("Bytes", Echo<Bytes>)
        .Function("Color", Echo<Color>)
        .Function("Rect", Echo<Rect>)
        .Function("Cell", Echo<Vector2Int>)
        .Function("Ray", Echo<Ray>)
        .Function("Points", Echo<std::vector<Vector2>>)
        .Function("Counts", Echo<std::map<std::string, std::vector<int>>>)
        .Function("Map", Echo<ValueMap>)
        .Function("Rest", Echo<Rest>)
        .Function("Shape", Echo<std::shared_ptr<Shape>>)
        .Function("Kind", [](int) { return "integer"; })
        .Function("Kind", [](float) { return "float"; })
        .Function("Kind", [](Vector3) { return "Vector3"; })
        .Function("Kind", [](Vector2) { return "Vector2"; })
        .Function("Kind", [](const Square&) { return "Square"; })
        .Function("Kind", [](Shape*) { return "Shape or nil"; })
        .Function("Kind", [](const std::string&, int a, bool b) { return std::tuple(a, b); }, {5, true})
        .Function("Pick", [](const NullableString&) { return "one"; })
        .Function("Pick", [](const NullableString&, const NullableString&) { return "two"; })
        .Function("Throw", [] { throw std::runtime_error("from C++"); })
        .Function("ThrowOdd", [] { throw 7; })
        .Function("ThrowBadAlloc", [] { throw std::bad_alloc(); })
        .Function("ThrowFileSystemError",
                  [](const std::string& path) {
                      // The exception text quotes the path, so a script can make the message as
                      // long as it likes; the error tests use this to check how long paths are
                      // shortened.
                      const std::error_code tooLong = std::make_error_code(std::errc::filename_too_long);
                      throw std::filesystem::filesystem_error("status", path, tooLong);
                  })
        .Function("ThrowFileSystemError",
                  [](const std::string& path1, const std::string& path2) {
                      // With two paths the text ends in two bracketed parts, and an empty second
                      // path shows as [].
                      const std::error_code tooLong = std::make_error_code(std::errc::filename_too_long);
                      throw std::filesystem::filesystem_error("copy", path1, path2, tooLong);
                  })
        .Function("Apply", [](const std::function<void()>& function) { function(); });
}

class Binder : public testing::Test {
protected:
    // Square is bound before its base Shape, and Describe is added to Shape before Shape itself is
    // bound, so the fixture also requires that the order of these calls does not matter.
    Binder()
    {
        // Collects the descriptions made through module and is moved into the state by Install, so
        // every binding has to come before that call.
        Api api;
        Module module(api, "T");
        module.Extend<Shape>().Method("Describe", [](const Shape& shape) { return std::to_string(shape.Corners); });
        module.Class<Square, Shape>("Square")
            .Constructor<float>()
            .Field("Tag", &Square::Tag)
            .WritableField("Side", &Square::Side)
            .Method("Scale", Select<int>(&Square::Scale))
            .Method("Scale", Select<float, float>(&Square::Scale));
        // Binds the same type a second time. The tests expect an alias, with T.Box == T.Square,
        // and errors that keep the first name.
        module.Class<Square, Shape>("Box");
        // Best is set on the base only; reading T.Square.Best as 4 shows that constants are
        // inherited.
        module.Class<Shape>("Shape").Property("Corners", &Shape::GetCorners).Constant("Best", Side::Right);
        module.Class<Bell>("Bell")
            .Event("Rang", &Bell::Rang)
            .WritableField("Answer", &Bell::Answer)
            .WritableField("Kept", &Bell::Kept);
        module.Enum<Side>("Side", {{"Left", Side::Left}, {"Right", Side::Right}});
        BindEchoes(module);
        m_State->Install(std::move(api));
        // Passes the bell itself, not a copy: handlers that a script adds are later raised through
        // m_Bell.
        m_State->GetGlobals().Set("bell", m_Bell);
    }

    void Run(std::string_view text) { m_State->DoString(text); }

    /// The results of the expression as one text, with tables sorted by key; or its error.
    std::string Show(const std::string& expression)
    {
        // The expression is pasted into the first line of the chunk, which is why the expected
        // errors start with chunk:1. table.pack records the count in n, so nil results in the
        // middle or at the end are still printed. The order of pairs is unspecified, so the parts
        // of a table are sorted, and {y = 2, x = 1} prints as {x=1 y=2}. If the expression raises
        // an error, pcall hands it over in place of the results and it is returned as the text.
        return Delegate<std::string()>(
            m_State->Compile("local f = function() return table.pack(" + expression + R"() end
            local function show(value)
                if type(value) ~= "table" then return tostring(value) end
                local parts = {}
                for k, v in pairs(value) do parts[#parts + 1] = k .. "=" .. show(v) end
                table.sort(parts)
                return "{" .. table.concat(parts, " ") .. "}"
            end
            local ok, results = pcall(f)
            if not ok then return results end
            for i = 1, results.n do results[i] = show(results[i]) end
            return table.concat(results, " "))"))();
    }

    // The cases run in order on one state and see each other's globals. A mismatch is reported
    // with its expression and the rest still run.
    void ExpectAll(std::initializer_list<std::pair<std::string, std::string>> cases)
    {
        for (const auto& [expression, expected] : cases)
            EXPECT_EQ(Show(expression), expected) << expression;
    }

    // Declared before the state and therefore destroyed after it, so whatever scripts stored in
    // the bell has to cope with the state going first.
    Bell m_Bell;
    std::shared_ptr<State> m_State = State::Create();
};

TEST_F(Binder, ValuesCrossBothWays)
{
    // Unsigned(-1) becomes 2^64 - 1 in C++ and wraps back to -1, as Lua integers are signed. In
    // the second case nil and the empty string stay distinct: "nil", then nothing, then 3 leaves
    // two spaces in a row. A colour without a gets 1.0, integer vectors print without ".0", and
    // Rest keeps its trailing nil.
    ExpectAll({
        {"T.Echo.Bool(false), T.Echo.Short(2.0), T.Echo.Unsigned(-1), T.Echo.Side(T.Side.Right)", "false 2 -1 4"},
        {"T.Echo.Text(), T.Echo.Text(''), #T.Echo.Bytes('a\\0b')", "nil  3"},
        {"T.Echo.Color({r = 0.5, g = 0, b = 0.25})", "{a=1.0 b=0.25 g=0.0 r=0.5}"},
        {"T.Echo.Rect({x = 1, y = 2, width = 3, height = 4})", "{height=4.0 width=3.0 x=1.0 y=2.0}"},
        {"T.Echo.Cell({x = 1, y = 2})", "{x=1 y=2}"},
        {"T.Echo.Ray({origin = {x = 1, y = 2, z = 3}, direction = {x = 0, y = 0, z = 1}}).origin",
         "{x=1.0 y=2.0 z=3.0}"},
        {"T.Echo.Points({{x = 1, y = 2}, {x = 3, y = 4}})", "{1={x=1.0 y=2.0} 2={x=3.0 y=4.0}}"},
        {"T.Echo.Counts({a = {1, 2}, b = {}}), T.Echo.Counts(nil)", "{a={1=1 2=2} b={}} {}"},
        {"T.Echo.Map({a = {1, {b = 2.5}}, c = true})", "{a={1=1 2={b=2.5}} c=true}"},
        {"T.Echo.Rest(1, nil, 'x', nil)", "1 nil x nil"},
    });
}

TEST_F(Binder, ErrorsNameTheMemberAndTheArgument)
{
    // loop contains itself, so only a depth limit ends its conversion. set is needed because an
    // assignment is a statement and Show accepts expressions only.
    Run("loop = {} loop.self = loop  function set(object, key, value) object[key] = value end");
    // 65536 is one more than a std::uint16_t holds. The long paths are cut to 256 bytes and
    // followed by their full length, so a million letters plus " [" are reported as 1000002 bytes.
    ExpectAll({
        {"T.Echo.Bool(1)", "chunk:1: Echo.Bool: bad argument #1 (boolean expected, got number)"},
        {"T.Echo.Short(65536)", "chunk:1: Echo.Short: bad argument #1 (65536 is out of range)"},
        {"T.Echo.Short(1.5)", "chunk:1: Echo.Short: bad argument #1 (1.5 is no integer)"},
        {"T.Echo.Side(2)", "chunk:1: Echo.Side: bad argument #1 (2 is no T.Side)"},
        {"T.Echo.Points({{x = 1}})", "chunk:1: Echo.Points: bad table entry (Vector2 {x, y} expected, got table)"},
        {"T.Echo.Map(loop)", "chunk:1: Echo.Map: bad table entry (tables are nested too deeply)"},
        {"T.Echo.Shape(bell)", "chunk:1: Echo.Shape: bad argument #1 (T.Shape expected, got T.Bell)"},
        {"T.Shape.Describe(io.stdout)", "chunk:1: Shape.Describe: bad self (T.Shape expected, got userdata)"},
        {"T.Square(1):Scale('a')", "chunk:1: Square.Scale: no overload takes (T.Square, string)"},
        {"T.Square()", "chunk:1: Square: bad argument #1 (number expected, got nil)"},
        {"T.Echo.Throw()", "chunk:1: Echo.Throw: from C++"},
        {"T.Echo.ThrowOdd()", "chunk:1: Echo.ThrowOdd: std::bad_exception"},
        {"T.Echo.ThrowBadAlloc()", "chunk:1: Echo.ThrowBadAlloc: not enough memory"},
        {"T.Echo.ThrowFileSystemError('a]', '')",
         "chunk:1: Echo.ThrowFileSystemError: filesystem error: copy: File name too long [a]] []"},
        {"T.Echo.ThrowFileSystemError(string.rep('a', 1e6), string.rep('b', 300))",
         "chunk:1: Echo.ThrowFileSystemError: filesystem error: copy: File name too long [" + std::string(256, 'a') +
             "... (1000000 bytes)] [" + std::string(256, 'b') + "... (300 bytes)]"},
        // A path may end as the quoting of an empty one would.
        {"T.Echo.ThrowFileSystemError('a [')",
         "chunk:1: Echo.ThrowFileSystemError: filesystem error: status: File name too long [a []"},
        {"T.Echo.ThrowFileSystemError(string.rep('a', 1e6) .. ' [')",
         "chunk:1: Echo.ThrowFileSystemError: filesystem error: status: File name too long [" + std::string(256, 'a') +
             "... (1000002 bytes)]"},
        {"T.Echo.ThrowFileSystemError(string.rep('a', 1e6) .. ' [', '')",
         "chunk:1: Echo.ThrowFileSystemError: filesystem error: copy: File name too long [" + std::string(256, 'a') +
             "... (1000002 bytes)] []"},
        {"print(setmetatable({}, {__tostring = function() error('from Lua', 0) end}))", "from Lua"},
        {"bell.Rang:Add()", "chunk:1: Event.Add: bad argument #1 (function expected, got nil)"},
        {"set(T.Square(1), 'Tag', 1)", "chunk:1: Square.Tag: the property is read-only"},
        {"set(T.Square(1), 'Side', {})", "chunk:1: Square.Side: bad value (number expected, got table)"},
        {"set(T.Square(1), 'side', 1)", "chunk:1: T.Square has no property 'side'"},
    });
}

TEST_F(Binder, AnErrorThatPassesOutThroughNestedMembersIsNamedOnceAndWithoutItsTraceback)
{
    // Each level goes from Lua into C++ and back, so the error raised at the bottom passes through
    // many Apply calls on its way out.
    Run("function deep() T.Echo.Apply(deep) end");
    // A message that already starts with the name of a bound member, with or without a position
    // before it, passes through unchanged. Echo.Boolean is not bound and "main:x:" has no line
    // number, so those two messages still get the name of Apply. The level 0 passed to error keeps
    // Lua from adding a position of its own.
    ExpectAll({
        {"T.Echo.Apply(function() error('from Lua') end)", "chunk:1: Echo.Apply: chunk:1: from Lua"},
        {"T.Echo.Apply(function() T.Echo.Apply(function() error('from Lua') end) end)",
         "chunk:1: Echo.Apply: chunk:1: from Lua"},
        {"T.Echo.Apply(function() T.Echo.Apply(function() T.Echo.Bool(1) end) end)",
         "chunk:1: Echo.Bool: bad argument #1 (boolean expected, got number)"},
        {"T.Echo.Apply(function() error('Echo.Bool: mine', 0) end)", "Echo.Bool: mine"},
        {"T.Echo.Apply(function() error('Echo.Boolean: mine', 0) end)", "chunk:1: Echo.Apply: Echo.Boolean: mine"},
        {"T.Echo.Apply(function() error('main:x: Echo.Bool: mine', 0) end)",
         "chunk:1: Echo.Apply: main:x: Echo.Bool: mine"},
    });
    // select drops the false that pcall returns first and leaves the message alone.
    const std::string overflow = Show("select(2, pcall(deep))");
    EXPECT_THAT(overflow, testing::AllOf(testing::StartsWith("chunk:1: Echo.Apply: "), testing::HasSubstr("overflow")));
    // The prefix "chunk:1: Echo.Apply: " has 21 characters, so five repetitions of it would
    // already break this limit.
    EXPECT_LT(overflow.size(), 100U) << overflow;
}

TEST_F(Binder, TheFirstOverloadThatFitsIsCalled)
{
    // A plain Shape, which does not fit the Square overload and has to fall through to the one
    // that takes Shape*.
    m_State->GetGlobals().Set("shape", std::make_shared<Shape>());
    // In Kind(1, nil) the surplus nil does not rule out a function of one parameter. The string
    // '1' is not taken for a number, so it reaches the last overload: left out or nil, the integer
    // becomes 5, while an explicit false replaces the default true.
    ExpectAll({
        {"T.Echo.Kind(1), T.Echo.Kind(1.5), T.Echo.Kind(1, nil)", "integer float integer"},
        {"T.Echo.Kind({x = 1, y = 2, z = 3}), T.Echo.Kind({x = 1, y = 2})", "Vector3 Vector2"},
        {"T.Echo.Kind(T.Square(1)), T.Echo.Kind(shape), T.Echo.Kind()", "Square Shape or nil Shape or nil"},
        {"T.Echo.Kind('1')", "5 true"},
        {"T.Echo.Kind('1', nil, false)", "5 false"},
        {"T.Square(2):Scale(3), T.Square(2):Scale(3, 0.5)", "6.0 3.0"},
    });
}

TEST_F(Binder, AnExplicitNilChoosesTheOverloadThatHasAParameterForIt)
{
    // The overload with one parameter is registered first, yet Pick('a', nil) chooses the other,
    // because the number of arguments passed counts even when they are nil. Beyond the longest
    // overload, extra nils are ignored but an extra string is an error.
    ExpectAll({
        {"T.Echo.Pick('a'), T.Echo.Pick(nil), T.Echo.Pick()", "one one one"},
        {"T.Echo.Pick('a', nil), T.Echo.Pick(nil, nil), T.Echo.Pick('a', 'b')", "two two two"},
        {"T.Echo.Pick('a', nil, nil), T.Echo.Pick('a', 'b', nil)", "two two"},
        {"T.Echo.Pick('a', 'b', 'c')", "chunk:1: Echo.Pick: no overload takes (string, string, string)"},
    });
}

TEST_F(Binder, AnObjectIsOneValueOfItsMostDerivedBoundClass)
{
    auto tile = std::make_shared<UnboundTile>();
    // The conversion to Shape moves the pointer past Tagged. The binder has to find the start of
    // the Square again, or the write to Side below would land at the wrong offset.
    m_State->GetGlobals().Set("tile", std::shared_ptr<Shape>(tile));
    Run("tile.Side = 5");
    EXPECT_EQ(tile->Side, 5);
    // Reading an unknown name gives nil, whereas writing one is an error. rawequal shows that an
    // object handed to C++ and back is the same Lua value and not a second wrapper.
    ExpectAll({
        {"tile.Tag, tile.Corners, tile:Describe(), tile.Missing", "7 4 4 nil"},
        {"rawequal(T.Echo.Shape(tile), tile), T.Box == T.Square, T.Square.Best", "true true 4"},
    });

    // The exchanged pointer is a temporary that ends with this statement, so from here on only the
    // Lua value keeps the tile alive.
    const std::weak_ptr<Shape> watched = std::exchange(tile, nullptr);
    Run("collectgarbage()");
    EXPECT_FALSE(watched.expired());
    Run("tile = nil collectgarbage()");
    EXPECT_TRUE(watched.expired());
}

TEST_F(Binder, ABorrowedObjectAndItsEventsExpireWithItsLifetime)
{
    // Both are kept in globals of their own, since bell is about to be replaced.
    Run("old, event = bell, bell.Rang");
    m_Bell.Life.End();
    // Sets the same address again after its lifetime has ended. This must create a new Lua value
    // and not find the expired one, hence bell ~= old below.
    m_State->GetGlobals().Set("bell", m_Bell);
    ExpectAll({
        {"old.Kept", "chunk:1: Bell.Kept: bad self (the T.Bell is destroyed or has expired)"},
        {"event:Add(print)", "chunk:1: Event.Add: bad self (the Engine.Event is destroyed or has expired)"},
        {"bell.Kept, bell == old", "nil false"},
    });
}

TEST_F(Binder, HandlersAreRemovedByIdentityAndUserDataComesBackAsItself)
{
    // once takes itself off the list while the event is being raised, and the handler after it
    // must still run. Removing a function that was not added changes nothing.
    Run(R"(
        heard, data = {}, {}
        local function once(sender, n) heard[#heard + 1] = -n  sender.Rang:Remove(once) end
        bell.Rang:Add(once)
        bell.Rang:Add(function(_, n) heard[#heard + 1] = n end)
        bell.Rang:Remove(function() end)
        bell.Kept, bell.Answer = data, string.len
    )");
    m_Bell.Rang.Raise(m_Bell, 1);
    m_Bell.Rang.Raise(m_Bell, 2);
    // The first raise gives -1 and 1, the second only 2. The table and string.len come back as the
    // very same values, not as wrappers.
    ExpectAll({{"heard, bell.Kept == data, bell.Answer == string.len", "{1=-1 2=1 3=2} true true"}});
}

TEST_F(Binder, ACallbackOutlivesItsCoroutineAndItsState)
{
    // The closure is made inside a coroutine that has finished and may be collected before C++
    // calls it, so the callback must not depend on that coroutine.
    Run(R"(
        coroutine.wrap(function()
            local bonus = 10
            bell.Answer = function(text) return #text + bonus end
            bell.Kept = {}
        end)()
        collectgarbage()
    )");
    // Three characters plus the captured bonus of 10.
    EXPECT_EQ(m_Bell.Answer("abc"), 13);
    m_State.reset();
    // Without a state the callback returns a default int and does not throw.
    EXPECT_EQ(m_Bell.Answer("abc"), 0);
}

TEST_F(Binder, ScriptsCannotCrashTheProcess)
{
    // getmetatable yields only a name, so a script cannot get at the real metatable, and
    // setmetatable fails on it. The extra parentheses keep just the first result of pcall.
    // Compiled chunks are refused even when the script asks for mode 'b', while an environment
    // passed to load still works.
    ExpectAll({
        {"getmetatable(bell), getmetatable(T.Bell), (pcall(setmetatable, T.Bell, {}))", "T.Bell T.Bell false"},
        {"package.loadlib, os.exit, debug.setmetatable, debug.getregistry, debug.setupvalue", "nil nil nil nil nil"},
        {"load(string.dump(function() end), 'x', 'b')", "nil attempt to load a binary chunk (mode is 't')"},
        {"load('return x', 'x', 't', {x = 1})(), load('return type')() == type", "1 true"},
    });

    // A finalizer brings back an object that has been collected.
    Run("setmetatable({T.Square(1)}, {__gc = function(t) risen = t[1] end}) collectgarbage()");
    // risen makes the Lua value reachable again, but the Square behind it is already gone, so the
    // access has to end in an error and not in a read of freed memory.
    EXPECT_THAT(Show("risen.Side"), testing::HasSubstr("destroyed or has expired"));

    // Each round nests as deeply as one coroutine may, and then starts afresh through C++.
    Run(R"(function dive(depth)
        if depth == 0 then return T.Echo.Apply(function() coroutine.wrap(dive)(60) end) end
        return (("x"):gsub(".", function() dive(depth - 1) end))
    end)");
    // The depth has to be counted across coroutines; a limit for each one alone would let this
    // recursion use up the native stack.
    EXPECT_THAT(Show("dive(0)"), testing::HasSubstr("stack overflow"));

    // This finalizer runs while the state is closing and tries to store a value in the bell, which
    // outlives the state. Nothing else sets Kept in this test, so it must still be null.
    Run("last = setmetatable({}, {__gc = function() bell.Kept = 1 end})");
    m_State.reset();
    EXPECT_TRUE(m_Bell.Kept.IsNull());
}

} // namespace
} // namespace Trunel::Lua
