/*
 * Passes the same messages through the Lua protobuf module and through the protoc tool and
 * compares what each makes of the other's output. The fixture writes two schemas to a temporary
 * folder, has protoc compile them into a descriptor set and registers that set in the Lua state.
 * Tests then move bytes between the two sides with Protoc, Set and Eval.
 */
#include "platform/lua/Delegate.h"
#include "platform/lua/State.h"
#include "platform/lua/protobuf/ProtobufModule.h"
#include "support/TempDir.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

namespace Trunel::Lua {
namespace {

// The proto2 side: a required field, a default of 5, an optional field without a default, and
// repeated fields in both packed and loose form. Rank has no zero value, so a missing rank cannot
// simply be read as 0.
constexpr std::string_view OldSchema = R"(
    syntax = "proto2";
    package game;
    enum Rank { PRIVATE = 1; GENERAL = 9; }
    message Hero {
        required string name = 1;
        optional Rank rank = 2;
        optional int32 level = 3 [default = 5];
        optional int32 gold = 4;
        repeated sint32 packed = 5 [packed = true];
        repeated fixed32 loose = 6;
    })";

// The proto3 side. Army can contain itself through allies and parent, which the nesting tests rely
// on, and it imports Hero from the older syntax.
constexpr std::string_view NewSchema = R"(
    syntax = "proto3";
    package game;
    import "old.proto";
    message Army {
        enum Mood { CALM = 0; ANGRY = 2; }
        int64 low = 1;
        uint64 high = 2;
        float ratio = 3;
        double exact = 4;
        bool ready = 5;
        bytes blob = 6;
        string motto = 7;
        Mood mood = 8;
        repeated Hero heroes = 9;
        map<string, int32> stock = 10;
        map<int64, Army> allies = 11;
        oneof goal { uint32 tile = 12; string city = 13; }
        Army parent = 14;
    })";

/// Checks the module against protoc.
class Protobuf : public testing::Test {
protected:
    Protobuf()
    {
        m_Folder.Write("old.proto", OldSchema);
        m_Folder.Write("new.proto", NewSchema);
        m_State->AddBuiltInModule("protobuf.c", luaopen_protobuf_c);
        // --include_imports puts old.proto into the same set, so that the import in new.proto can
        // be resolved when the set is registered.
        Set("both", Protoc("--include_imports --descriptor_set_out=/dev/stdout new.proto", ""));
        // Registering the same set a second time has to succeed as well.
        m_State->DoString(R"(pb = require "protobuf.c"  assert(pb.register(both))  assert(pb.register(both)))");
    }

    // Runs protoc inside the folder, with input as its standard input, and returns its standard
    // output. Each call overwrites the files in and out, so calls must not overlap.
    std::string Protoc(std::string_view arguments, std::string_view input) const
    {
        m_Folder.Write("in", input);
        const std::string command =
            fmt::format("cd '{}' && '{}' {} <in >out", m_Folder.Path().string(), TRUNEL_PROTOC, arguments);
        EXPECT_EQ(std::system(command.c_str()), 0) << command;
        return m_Folder.Read("out");
    }

    void Set(std::string_view name, const std::string& bytes) { m_State->GetGlobals().Set(name, bytes); }
    std::string Eval(const std::string& text) { return Delegate<std::string()>(m_State->Compile(text))(); }

    Testing::TempDir m_Folder;
    std::shared_ptr<State> m_State = State::Create();
};

// Compared byte for byte with what protoc prints, so fields stand in the order of their numbers
// and map keys are sorted. The values sit at the edges: the smallest int64, the largest uint64,
// and 2^53 + 1 as a key, which a double cannot hold. tile: 0 is printed because a member of a
// oneof records that it was set.
constexpr std::string_view ArmyText = R"(low: -9223372036854775808
high: 18446744073709551615
ratio: 0.5
exact: 0.1
ready: true
blob: "\000\377"
motto: "\345\206\233"
mood: ANGRY
heroes {
  name: "Ada"
  rank: GENERAL
  packed: -1
  packed: 300
  loose: 4294967295
}
stock {
  key: "iron"
  value: 0
}
stock {
  key: "wood"
  value: 7
}
allies {
  key: 9007199254740993
  value {
    city: "Ur"
  }
}
tile: 0
)";

TEST_F(Protobuf, ProtocReadsWhatAScriptEncodes)
{
    // high = -1 has all 64 bits set and so encodes as 18446744073709551615. Enums are given once
    // by name and once by number.
    const std::string bytes = Eval(R"(return assert(pb.encode("game.Army", {
        low = math.mininteger, high = -1, ratio = 0.5, exact = 0.1, ready = true, blob = "\0\255", motto = "军",
        mood = "ANGRY", heroes = {{name = "Ada", rank = 9, packed = {-1, 300}, loose = {0xffffffff}}},
        stock = {wood = 7, iron = 0}, allies = {[9007199254740993] = {city = "Ur"}}, tile = 0})))");
    EXPECT_EQ(Protoc("--decode=game.Army new.proto", bytes), ArmyText);
    // Comparing bytes requires the module to sort map keys as protoc does with
    // --deterministic_output; the script lists wood before iron to show it.
    EXPECT_EQ(bytes, Protoc("--encode=game.Army --deterministic_output new.proto", ArmyText));
}

TEST_F(Protobuf, AScriptReadsWhatProtocEncodes)
{
    Set("bytes", Protoc("--encode=game.Army new.proto", ArmyText));
    // Enums come back as numbers. An absent proto3 scalar or string reads as its zero value, but
    // an unset message or oneof member is nil, and so is a proto2 field without a default.
    m_State->DoString(R"(
        local army = assert(pb.decode("game.Army", bytes))
        assert(army.low == math.mininteger and army.high == -1 and army.ratio == 0.5 and army.exact == 0.1)
        assert(army.ready and army.blob == "\0\255" and army.motto == "军" and army.mood == 2)
        assert(army.stock.wood == 7 and army.stock.iron == 0 and army.tile == 0 and army.city == nil)

        local hero = army.heroes[1]
        assert(hero.name == "Ada" and hero.rank == 9 and hero.level == 5 and hero.gold == nil)
        assert(table.concat(hero.packed, " ") == "-1 300" and hero.loose[1] == 0xffffffff)

        local ally = army.allies[9007199254740993]
        assert(ally.city == "Ur" and ally.low == 0 and ally.motto == "" and ally.ready == false)
        assert(#ally.heroes == 0 and next(ally.stock) == nil and ally.parent == nil)
    )");
}

TEST_F(Protobuf, BadInputGivesNilAndAMessage)
{
    m_Folder.Write("lost.proto", R"(syntax = "proto3"; message Lost {})");
    m_Folder.Write("needy.proto", R"(syntax = "proto3"; import "lost.proto"; message Needy { Lost lost = 1; })");
    // Compiled without --include_imports, so the set refers to lost.proto but does not contain it.
    Set("needy", Protoc("--descriptor_set_out=/dev/stdout needy.proto", ""));
    m_State->DoString("loop = {} loop.parent = loop");

    // The doubled backslashes leave the escapes to Lua. In the decode case byte 58 is 7 * 8 + 2,
    // field 7 with a length, and that length says 5 although only two bytes follow.
    const std::pair<const char*, const char*> cases[] = {
        {"register('\\255')", "no descriptor set"},
        {"register(needy)", "lost.proto"},
        {"register()", "string expected, got nil"},
        {"encode('Army', {})", "unknown message type 'Army'"},
        {"encode('game.Army')", "table expected, got nil"},
        {"encode('game.Army', {lwo = 1})", "game.Army has no field 'lwo'"},
        {"encode('game.Army', {low = 1.5})", "game.Army.low: 1.5 is no integer"},
        {"encode('game.Army', {tile = -1})", "game.Army.tile: -1 is out of range"},
        {"encode('game.Army', {motto = '\\255'})", "game.Army.motto: the text is not UTF-8"},
        {"encode('game.Army', {mood = 'SAD'})", "SAD is no game.Army.Mood"},
        {"encode('game.Army', {tile = 1, city = 'Ur'})", "game.Army.goal: more than one field is set"},
        {"encode('game.Army', {stock = {5}})", "game.Army.stock: string expected, got number"},
        {"encode('game.Army', {heroes = {name = 'Ada'}})", "game.Army.heroes: the table is no sequence"},
        {"encode('game.Army', {heroes = {{}}})", "missing required fields: heroes[0].name"},
        {"encode('game.Army', loop)", "nested too deeply"},
        {"encode('game.Hero', {name = '', rank = 2})", "2 is no game.Rank"},
        {"decode('game.Army', '\\58\\5ab')", "the bytes are no game.Army"},
        {"decode('game.Hero', '')", "missing required fields: name"},
    };
    for (const auto& [call, message] : cases) {
        // The assert makes sure that a failure is returned as nil with a message and not raised as
        // an error.
        const std::string text =
            fmt::format("local result, message = pb.{} assert(result == nil) return message", call);
        EXPECT_THAT(Eval(text), testing::HasSubstr(message)) << call;
    }
}

} // namespace
} // namespace Trunel::Lua
