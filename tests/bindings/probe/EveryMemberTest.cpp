/*
 * Probes the scripting interface by brute force, a batch of members per test. ListBatches cuts the
 * member list into batches before a test's engine exists; the test then walks its own stretch,
 * looks for a live object of each class, and sends each function behind a member through Probe.
 * Arguments come from m_Samples, and results go back to it through the script's sample function,
 * so one call can feed the next. Calls pass through the Lua function in CallScript, and Check
 * decides whether an error, or the lack of one, is acceptable.
 */
#include "bindings/Bindings.h"
#include "bindings/probe/Samples.h"
#include "platform/engine/asset/TextAsset.h"
#include "platform/engine/core/Console.h"
#include "platform/engine/render/Graphics.h"
#include "player/ComponentCatalog.h"
#include "player/StartScene.h"

#include <fmt/format.h>

#include <random>

// Calls every member in the binding tables with values that do not fit, with extreme ones that do, and with stale
// objects. To see which call crashed, run the test with TRUNEL_TRACE_CALLS=1.
namespace Trunel::Testing {
namespace {

using Lua::MemberKind;

// A batch shares one engine, so this trades the number of engine starts against how much the calls
// of one test can disturb each other.
constexpr std::size_t MembersPerTest = 40;
constexpr int RandomCallsPerOverload = 8;

// The chunk returns a function that makes one call in the given way and returns nil, or the error
// as a text. Arguments are packed with their count, since nil may stand anywhere among them, even
// last. lastSelf and repeatLastCall are global so that other script code can reach them: a
// callback can repeat the call that is still running, to test re-entrance. repeatLastCall first
// replaces itself with an empty function, so the repetition cannot go on without end.
constexpr std::string_view CallScript = R"(
    local function read(owner, name) return owner[name] end
    local function write(owner, name, value) owner[name] = value end
    local ways = {
        construct = function(class, _, ...) return class(...) end,
        call = function(class, name, ...) return class[name](...) end,
        get = function(_, name, self) return read(self, name) end,
        set = function(_, name, self, value) write(self, name, value) end,
        getStatic = read,
        setStatic = write,
    }
    local function finish(ok, ...)
        if not ok then return tostring((...)) end
        sample(...)
    end

    function repeatLastCall() end
    return function(way, module, className, name, ...)
        local arguments = table.pack(_G[module][className], name, ...)
        local function call() return ways[way](table.unpack(arguments, 1, arguments.n)) end
        lastSelf = ...
        function repeatLastCall()
            function repeatLastCall() end
            pcall(call)
        end
        return finish(pcall(call))
    end
)";

/// One of the C++ functions behind a member.
struct Target {
    // The references point into the tables of the Api, so a Target must not outlive the Lua state
    // it was listed from.
    const Lua::ClassInfo& Class;
    const Lua::MemberInfo& Member;
    const Lua::Overload& Overload;
    // A key of the ways table in CallScript.
    std::string_view Way;

    // With a self, the first parameter and the first argument are the object itself.
    bool HasSelf() const { return Member.Kind == MemberKind::Method || Member.Kind == MemberKind::Property; }
};

std::vector<Target> ListTargets(const Lua::ClassInfo& info, const Lua::MemberInfo& member)
{
    const std::string name = Strings::ToLower(member.Name);
    // These would end the process or reach outside it, so they get no targets and are passed over.
    if (name == "quit" || name == "exitgame" || name.find("openurl") != std::string::npos)
        return {};

    std::string_view way = member.Kind == MemberKind::Constructor ? "construct" : "call";
    if (member.Kind == MemberKind::Property || member.Kind == MemberKind::StaticProperty)
        way = member.Kind == MemberKind::Property ? "get" : "getStatic";
    std::vector<Target> targets;
    for (const Lua::Overload& overload : member.Overloads)
        targets.push_back({info, member, overload, way});
    // A setter has a signature of its own, so a writable property gives two targets, such as get
    // and set, or getStatic and setStatic.
    if (member.Setter)
        targets.push_back({info, member, *member.Setter, way == "get" ? "set" : "setStatic"});
    return targets;
}

using ClassMember = std::pair<const Lua::ClassInfo*, const Lua::MemberInfo*>;

// A constant has no function to call. The order matters: a Batch holds an index into this list,
// which is built once for naming the tests and again inside each test, and both must agree.
std::vector<ClassMember> ListMembers(const Lua::Api& api)
{
    std::vector<ClassMember> members;
    for (const Lua::ClassInfo& info : api.GetClasses()) {
        for (const Lua::MemberInfo& member : info.Members) {
            if (member.Kind != MemberKind::Constant)
                members.emplace_back(&info, &member);
        }
    }
    return members;
}

/// A test's share of ListMembers, named after the first of them.
struct Batch {
    std::string Name;
    std::size_t First;

    // PrintToStringParamName turns this output into the test's name.
    friend void PrintTo(const Batch& batch, std::ostream* output) { *output << batch.Name; }
};

// Runs while the tests are being registered, so it uses a Lua state of its own, without an engine.
// With 100 members the batches start at 0, 40 and 80, and the last one has 20.
std::vector<Batch> ListBatches()
{
    const std::shared_ptr<Lua::State> state = Lua::State::Create();
    state->Install(Bindings::CreateApi());
    const std::vector<ClassMember> members = ListMembers(state->GetApi());
    std::vector<Batch> batches;
    for (std::size_t first = 0; first < members.size(); first += MembersPerTest) {
        const auto [info, member] = members[first];
        // googletest accepts letters, digits and underscores in a test name, so the dots of the
        // class name are replaced.
        batches.push_back({Strings::Replace(info->FullName, '.', '_') + "_" + member->Name, first});
    }
    return batches;
}

/// Ids are handed out in order, so this one parts the older objects from the newer.
Engine::InstanceId TakeInstanceId()
{
    // The asset is a temporary and is gone when this returns; its id is all that is wanted.
    return Engine::TextAsset(Bytes()).GetInstanceID();
}

/// The whole runtime on a small screen, in a scratch working directory.
class ProbedEngine : public TestEngine {
public:
    ProbedEngine() : TestEngine({.ScreenSize = {64, 36}})
    {
        Engine::Console::SetEcho(false);
        // Members that write files by a relative path then leave them in the scratch directory.
        std::filesystem::current_path(m_Scratch.Path());
        Player::RegisterComponentTypes();
        Player::CreateStartScene({});
        Step(2);
    }

    ~ProbedEngine()
    {
        // The engine quits while the scratch directory is still the current one. The old directory
        // is restored before m_Scratch is destroyed, which happens after this body.
        Quit();
        std::filesystem::current_path(m_WorkingDirectory);
        Engine::Console::SetEcho(true);
    }

private:
    // Initialised before the constructor body changes the directory, so this is the one to go back
    // to.
    std::filesystem::path m_WorkingDirectory = std::filesystem::current_path();
    TempDir m_Scratch;
};

class EveryMember : public testing::TestWithParam<Batch>, public ProbedEngine, public Script {
protected:
    /// The error, if there is one.
    NullableString Call(const Target& target, const ValueList& arguments)
    {
        // The line is flushed before the call is made, so after a crash the last line printed
        // names the culprit.
        if (m_IsTracing) {
            fmt::print("{}\n", Describe(target, arguments));
            std::fflush(stdout);
        }
        const auto& [module, className] = target.Class.Names.front();
        return m_Call(target.Way, module, className, target.Member.Name, {arguments});
    }

    std::string Describe(const Target& target, const ValueList& arguments) const
    {
        std::vector<std::string> texts;
        for (const Value& argument : arguments)
            texts.push_back(m_Samples.Describe(argument));
        return fmt::format("{} {}({})", target.Way, target.Member.FullName, fmt::join(texts, ", "));
    }

    std::vector<ValueList> FindCandidates(const Target& target) const
    {
        std::vector<ValueList> candidates;
        // A parameter that no sample fits still gets one default value, so that the callers can
        // take front and divide by the size without checking.
        for (const Lua::Matcher parameter : target.Overload.Type->Parameters) {
            candidates.push_back(m_Samples.FindFitting(parameter));
            if (candidates.back().empty())
                candidates.back().emplace_back();
        }
        return candidates;
    }

    /// Makes an ordinary call of every member that is called in that way, for the objects that it returns.
    template <class IsDone>
    void Harvest(std::string_view way, IsDone isDone)
    {
        // Errors are ignored here, as the calls are made for what they return. The way is a
        // prefix, so get covers getStatic too. Samples are refreshed after each class, which lets
        // the next class use what this one has produced.
        for (const Lua::ClassInfo& info : GetState().GetApi().GetClasses()) {
            if (isDone())
                return;
            for (const Lua::MemberInfo& member : info.Members) {
                for (const Target& target : ListTargets(info, member)) {
                    if (target.Way.starts_with(way))
                        Call(target, m_Samples.FindOrdinary(target.Overload.Type->Parameters));
                }
            }
            m_Samples.Refresh();
        }
    }

    /// Event arguments and the like, which can only be read, are not worth the search.
    void FindInstance(const Lua::ClassInfo& info)
    {
        // A class with neither a method nor a writable property counts as done from the start, and
        // then no search call is made. Otherwise the ways are tried from the gentlest on, and get
        // comes again at the end to read what the new objects hold.
        SampleSource::SupplyFor(info, *this, *this);
        m_Samples.Refresh();
        const bool canBeChanged = std::ranges::any_of(info.Members, [](const Lua::MemberInfo& member) {
            return member.Kind == MemberKind::Method || (member.Kind == MemberKind::Property && member.Setter);
        });
        const auto isDone = [&] { return !canBeChanged || m_Samples.HasLiveInstance(info); };
        for (const std::string_view way : {"get", "call", "construct", "get"})
            Harvest(way, isDone);
        EXPECT_TRUE(isDone()) << "No live " << info.FullName << " was found. Supply one with a SampleSource.";
    }

    void Check(const Target& target, const ValueList& arguments, bool mustFail)
    {
        // Asked before the call, since the call itself may destroy the object.
        const bool isSelfStale = target.HasSelf() && m_Samples.IsStale(arguments.front());
        // A property can only be reached through an object.
        if (target.Member.Kind == MemberKind::Property && arguments.front().IsNull())
            return;
        const Engine::InstanceId firstId = TakeInstanceId();
        const NullableString error = Call(target, arguments);
        // An object that is cloned into itself doubles, so clones must not pile up.
        if (target.Member.Name.starts_with("Instantiate")) {
            // The ids taken before and after enclose what the call has made. With 100 before and
            // 104 after, the loop goes from 104 down to 101, newest first.
            for (Engine::InstanceId id = TakeInstanceId(); id > firstId; --id)
                DestroyImmediate(Engine::SceneObject::FromInstanceID(id));
        }
        // An error is welcome even for fitting values, but it has to name the member, as in
        // AddChild: for a method of that name. Missing errors count as failures when the value
        // could fit nowhere or the object was stale.
        if (!error && (mustFail || isSelfStale))
            ADD_FAILURE() << "No error from " << Describe(target, arguments);
        else if (error && error->find(target.Member.Name + ":") == std::string::npos)
            ADD_FAILURE() << "The error of " << Describe(target, arguments) << " names no member: " << *error;
    }

    void ProbeWithUnfittingValues(const Target& target)
    {
        const Lua::Signature& signature = *target.Overload.Type;
        const ValueList ordinary = m_Samples.FindOrdinary(signature.Parameters);
        // With four parameters and one default this is 3, the index of the first parameter that
        // may be left out.
        const std::size_t firstDefault = signature.Parameters.size() - target.Overload.Defaults.size();
        // One argument at a time is made wrong while the others stay ordinary, so the error can be
        // blamed on it. For a property the object at index 0 is left alone.
        for (std::size_t i = target.Member.Kind == MemberKind::Property ? 1 : 0; i < ordinary.size(); ++i) {
            for (const Value& value : m_Samples.FindUnfitting(signature.Parameters[i])) {
                ValueList arguments = ordinary;
                arguments[i] = value;
                // A wrong value need not fail if another overload might take it, or if it is null
                // where a default steps in.
                const bool mayFitAnother = target.Member.Overloads.size() > 1 || (value.IsNull() && i >= firstDefault);
                Check(target, arguments, !mayFitAnother);
            }
        }
    }

    void ProbeWithFittingValues(const Target& target)
    {
        std::vector<ValueList> candidates = FindCandidates(target);
        // Each choice is made just before its call, since the last call may have destroyed the ordinary objects.
        const auto check = [&](auto change) {
            ValueList ordinary;
            for (const ValueList& values : candidates)
                ordinary.push_back(values.front());
            // Samples are refreshed only if the call has turned usable objects stale. Where they
            // were stale beforehand, no better ones were to be had, and a refresh after each call
            // would be wasted.
            const bool wasUsable = std::ranges::none_of(ordinary, [&](auto& v) { return m_Samples.IsStale(v); });
            ValueList arguments = ordinary;
            change(arguments);
            Check(target, arguments, false);
            if (wasUsable && std::ranges::any_of(ordinary, [&](auto& v) { return m_Samples.IsStale(v); })) {
                m_Samples.Refresh();
                candidates = FindCandidates(target);
            }
        };

        std::size_t mostCandidates = 1;
        // In this first pass one argument varies, self included, and the rest stay ordinary. The
        // sizes are read anew in each round, because check may have replaced the candidates.
        for (std::size_t i = 0; i < candidates.size(); ++i) {
            mostCandidates = std::max(mostCandidates, candidates[i].size());
            for (std::size_t rank = 0; rank < candidates[i].size(); ++rank)
                check([&](ValueList& arguments) { arguments[i] = candidates[i][rank]; });
        }
        const std::size_t first = target.HasSelf() ? 1 : 0;
        // Mixing needs two parameters besides self. If the longest candidate list has 5 values,
        // there are 5 + 8 = 13 mixes; otherwise one ordinary call is made, which is also the only
        // one for a function without parameters.
        const std::size_t mixCount = candidates.size() > first + 1 ? mostCandidates + RandomCallsPerOverload : 1;
        // The seed depends on the name alone, so a failing run can be repeated with the same
        // choices.
        std::mt19937 random(target.Member.FullName.size());
        for (std::size_t rank = 0; rank < mixCount; ++rank) {
            check([&](ValueList& arguments) {
                // The first mixes take values of equal rank, and shorter lists start over: rank 4
                // in a list of 3 picks index 1. The later ones are random. The remainder also
                // keeps the index valid after candidates has shrunk.
                for (std::size_t i = first; i < arguments.size(); ++i)
                    arguments[i] = candidates[i][(rank < mostCandidates ? rank : random()) % candidates[i].size()];
            });
        }
    }

    void Probe(const Target& target)
    {
        ProbeWithUnfittingValues(target);
        ProbeWithFittingValues(target);
        // What the calls have left behind has its turn too.
        Step();
        m_Samples.Refresh();
        // Messages that the provoked calls have logged are dropped here, so they do not pile up
        // over the batch.
        Console.Clear();
    }

    Samples m_Samples{*this};

private:
    using Name = std::string_view;
    using Caller = Lua::Delegate<NullableString(Name way, Name module, Name className, Name name, const Lua::Rest&)>;

    // The compiled chunk is run once, and the function it returns is kept for all calls. A null
    // result means that the call succeeded.
    Caller m_Call = Lua::Delegate<Caller()>(GetState().Compile(CallScript))();
    bool m_IsTracing = std::getenv("TRUNEL_TRACE_CALLS") != nullptr;
};

TEST_P(EveryMember, SurvivesAnyArguments)
{
    // The condition is never met, so the constructors of all classes are tried and the first
    // probes already have objects to work with.
    Harvest("construct", [] { return false; });
    const std::vector<ClassMember> members = ListMembers(GetState().GetApi());
    const Lua::ClassInfo* current = nullptr;
    for (const auto& [info, member] : members | std::views::drop(GetParam().First) | std::views::take(MembersPerTest)) {
        // Members of a class stand next to each other, so a change of class is the moment to look
        // for an instance. A class that is split between two batches is looked up in both, as each
        // test has its own engine.
        if (std::exchange(current, info) != info)
            FindInstance(*info);
        for (const Target& target : ListTargets(*info, *member))
            Probe(target);
    }
    // Objects left over from the probes get some long frames and a drawing pass, where damage that
    // a call did not show at once can still come out.
    Step(3, 1);
    Engine::Graphics::CaptureScreen();
    TakeErrors();
}

// Each batch becomes a test of its own, so one can be run alone by the name of its first member.
INSTANTIATE_TEST_SUITE_P(From, EveryMember, testing::ValuesIn(ListBatches()), testing::PrintToStringParamName());

} // namespace
} // namespace Trunel::Testing
