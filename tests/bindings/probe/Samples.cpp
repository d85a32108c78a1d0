/*
 * Keeps a pool of Lua values to call bound members with, and picks from it those that a
 * parameter's matcher accepts or rejects. SampleScript defines the plain values and `sample`,
 * which collects the userdata passed to it; TakeSeenObjects fetches these through `takeSeen` and
 * files them by class as live or stale. The constructor fills the pool with components, and
 * Refresh takes in what scripts have sampled since and replaces what has died. The Find methods
 * change nothing, so they choose from the pool as the last of those two left it.
 */
#include "bindings/probe/Samples.h"

#include "kernel/core/GameEntry.h"
#include "platform/base/ScopeExit.h"
#include "platform/engine/core/Console.h"

namespace Trunel::Testing {
namespace {

// Room for the registered component of a runtime class and an unregistered one, which are sampled
// in that order.
constexpr std::size_t LivePerClass = 2;
constexpr std::size_t ObjectsPerParameter = 6;

// No text here leads out of the scratch folder as a path, or off this machine as a host name.
constexpr std::string_view SampleScript = R"(
    local seen = {}
    function sample(...)
        for _, value in pairs({...}) do
            if type(value) == "userdata" then seen[#seen + 1] = value end
            if type(value) == "table" and type(rawget(value, 1)) == "userdata" then seen[#seen + 1] = value[1] end
        end
    end
    function takeSeen()
        local taken = seen
        seen = {}
        return taken
    end

    local function numbers(n) return {x = n, y = n, z = n, w = n, r = n, g = n, b = n, a = n, width = n, height = n} end
    local function ray(n) return {origin = numbers(n), direction = numbers(n)} end
    local loop = {}
    loop.loop, loop[1] = loop, loop

    plainSamples = {
        1, 0, 2, -1, 100, 0x7fffffff, -0x80000000, math.maxinteger, math.mininteger,
        0.5, -0.5, 1e-40, 1e30, -1e30, math.huge, -math.huge, 0 / 0,
        true, false, "127.0.0.9", "", "no such/thing.txt", "\0\255", "{0}{",
        numbers(1), numbers(0), numbers(-3), numbers(1e30), numbers(0x7fffffff), numbers(math.huge), numbers(0 / 0),
        ray(1), ray(0), ray(0 / 0),
        {}, {1, 2, 3, 4}, {0 / 0, 1e30}, {-1, 0x7fffffff}, {"a", "b"}, {a = "b"}, loop,
        {numbers(1), numbers(2)}, {numbers(0 / 0), numbers(1e30)},
        sample,
        function() error("thrown by a callback") end,
        function() repeatLastCall() end,
        function(sender) pcall(Engine.Object.DestroyImmediate, lastSelf) pcall(Engine.Object.DestroyImmediate, sender) end,
    }
    oneOfEachType = {false, 0.5, "text", {}, print, coroutine.create(print), io.stdout, Trunel.TimeUtil}
)";

// A function-local static is built on first use, so SampleSource objects at namespace scope can
// register during static initialisation, whichever source file comes first.
std::multimap<std::string, SampleSource::Supply>& GetSampleSources()
{
    static std::multimap<std::string, SampleSource::Supply> sources;
    return sources;
}

// Walks up the Base chain until it ends in null. A class counts as derived from itself.
bool DerivesFrom(const Lua::ClassInfo* info, const Lua::ClassInfo& base)
{
    return info && (info == &base || DerivesFrom(info->Base, base));
}

} // namespace

SampleSource::SampleSource(std::initializer_list<const char*> classNames, Supply supply)
{
    for (const char* name : classNames)
        GetSampleSources().emplace(name, supply);
}

void SampleSource::SupplyFor(const Lua::ClassInfo& info, TestEngine& engine, Script& script)
{
    // Names are compared exactly, so a supply registered for a base class does not run for its
    // subclasses. Several supplies for one class run in the order they were registered.
    for (const auto& [name, supply] : GetSampleSources()) {
        if (name == info.FullName)
            supply(engine, script);
    }
}

Samples::Samples(Script& script) : m_Script(script), m_Lua(script.GetState().GetMainThread())
{
    script.Run(SampleScript);
    m_Sample = script.Eval<decltype(m_Sample)>("sample");
    m_Plain = script.Eval<ValueList>("plainSamples");
    m_OneOfEachType = script.Eval<ValueList>("oneOfEachType");
    // Nil is added here because a Lua table constructor cannot reliably carry it as a list
    // element.
    m_OneOfEachType.emplace_back();
    for (const Lua::ClassInfo& info : script.GetState().GetApi().GetClasses()) {
        if (!info.EngineType)
            continue;
        m_ClassTables.push_back(script.Eval<Value>(info.FullName));
        // The registered component is sampled ahead of the one added below, so that it comes first
        // in Live, where FindOrdinary looks.
        if (Engine::Component* registered = GameEntry::GetComponent(*info.EngineType)) {
            m_RuntimeClasses.push_back(&info);
            m_Sample(registered);
        }
        // `sample` has already stored the component when its scene object is destroyed, which
        // leaves a userdata without a living object: the stale sample of this class.
        Engine::DestroyImmediate(&AddComponent(*info.EngineType));
        AddComponent(*info.EngineType);
    }
    TakeSeenObjects();
}

void Samples::Refresh()
{
    // Has to come first: it removes dead objects from Live, and the check for an empty Live below
    // relies on that.
    TakeSeenObjects();
    for (const Lua::ClassInfo* info : m_RuntimeClasses) {
        if (GameEntry::GetComponent(*info->EngineType))
            continue;
        // A surviving unregistered instance would otherwise stay in front of the replacement.
        m_Objects[info->FullName].Live.clear();
        AddComponent(*info->EngineType);
        if (QoComponentBase* replacement = GameEntry::GetComponent(*info->EngineType))
            Engine::Guarded([&] { replacement->InitComponent(); });
        AddComponent(*info->EngineType);
    }
    // A class has an entry only once an object of it has been seen. Those without one are passed
    // over, since adding their component gave nothing to sample.
    for (const Lua::ClassInfo& info : m_Script.GetState().GetApi().GetClasses()) {
        const auto found = m_Objects.find(info.FullName);
        if (info.EngineType && found != m_Objects.end() && found->second.Live.empty())
            AddComponent(*info.EngineType);
    }
    TakeSeenObjects();
}

void Samples::TakeSeenObjects()
{
    // Objects that died since the last call move to Stale. Assigning a one-element list keeps a
    // single dead object per class, the last one found.
    for (auto& [name, instances] : m_Objects) {
        std::erase_if(instances.Live, [&](const Value& object) {
            if (IsStale(object))
                instances.Stale = {object};
            return IsStale(object);
        });
    }
    // `takeSeen` swaps in a new list, so Lua no longer holds on to objects that are not kept here.
    for (const Value& object : m_Script.GetState().GetGlobals().Get<Lua::Delegate<ValueList()>>("takeSeen")()) {
        const Lua::Objects::Box* box = FindBox(object);
        if (!box)
            continue;
        // Filed under the object's own class, not the one being added: the transforms sampled
        // along with components gather under their own class.
        auto& [live, stale] = m_Objects[box->Class->FullName];
        // Two values are the same object if they share a box. Without this, one object sampled
        // twice would use up both places in Live.
        const bool isKnown = std::ranges::any_of(live, [&](const Value& other) { return FindBox(other) == box; });
        if (!box->IsAlive())
            stale = {object};
        else if (!isKnown && live.size() < LivePerClass)
            live.push_back(object);
    }
}

Engine::SceneObject& Samples::AddComponent(const Engine::Type& type)
{
    Engine::SceneObject& object = Engine::SceneObject::Create("Sample");
    m_Sample(&object);
    m_Sample(&object.GetTransform());
    // If the type cannot be added, `sample` receives nil and ignores it.
    m_Sample(object.AddComponent(type));
    return object;
}

bool Samples::HasLiveInstance(const Lua::ClassInfo& info) const
{
    return std::ranges::any_of(m_Objects, [&](const auto& entry) {
        // Looking at the first object is enough, as a Live list holds objects of one class. Only
        // boxed values get into it, so FindBox is not null here.
        return !entry.second.Live.empty() && DerivesFrom(FindBox(entry.second.Live.front())->Class, info);
    });
}

ValueList Samples::FindFitting(Lua::Matcher parameter) const
{
    ValueList live;
    ValueList stale;
    // The map iterates by class name, which keeps the choice repeatable.
    for (const auto& [name, instances] : m_Objects) {
        live.insert(live.end(), instances.Live.begin(), instances.Live.end());
        stale.insert(stale.end(), instances.Stale.begin(), instances.Stale.end());
    }
    // A parameter that takes anything does not look at it.
    const bool takesAnything = FindUnfitting(parameter).empty();
    ValueList fitting = Spread(m_Plain, parameter, takesAnything ? ObjectsPerParameter : m_Plain.size());
    const auto append = [&](const ValueList& values) { fitting.insert(fitting.end(), values.begin(), values.end()); };
    append(Spread(live, parameter, ObjectsPerParameter));
    // Class tables matter most where nothing else has fitted so far, as for a parameter that takes
    // a class; otherwise one is enough.
    append(Spread(m_ClassTables, parameter, fitting.empty() ? ObjectsPerParameter : 1));
    append(Spread(stale, parameter, 1));
    // A list of one empty Value, which is nil. Spread drops it if the parameter does not accept
    // nil.
    append(Spread(ValueList(1), parameter, 1));
    return fitting;
}

ValueList Samples::FindOrdinary(std::span<const Lua::Matcher> parameters) const
{
    const auto findFirst = [&](Lua::Matcher parameter) {
        const auto fits = [&](const Value& value) { return Fits(value, parameter); };
        if (const auto plain = std::ranges::find_if(m_Plain, fits); plain != m_Plain.end())
            return *plain;
        for (const auto& [name, instances] : m_Objects) {
            if (!instances.Live.empty() && fits(instances.Live.front()))
                return instances.Live.front();
        }
        // No plain value and no first live object fitted, which mainly leaves class tables, a
        // stale object or nil. An empty Value fills the place if nothing fits, so the results stay
        // aligned with the parameters.
        const ValueList others = FindFitting(parameter);
        return others.empty() ? Value() : others.front();
    };
    ValueList values;
    std::ranges::transform(parameters, std::back_inserter(values), findFirst);
    return values;
}

// An empty result means that the matcher accepted one value of each type, which FindFitting reads
// as a parameter that takes anything.
ValueList Samples::FindUnfitting(Lua::Matcher parameter) const
{
    ValueList unfitting = m_OneOfEachType;
    std::erase_if(unfitting, [&](const Value& value) { return Fits(value, parameter); });
    return unfitting;
}

/// At most `count` of the values that fit, evenly spaced.
ValueList Samples::Spread(const ValueList& values, Lua::Matcher parameter, std::size_t count) const
{
    ValueList fitting;
    std::ranges::copy_if(values, std::back_inserter(fitting), [&](const Value& v) { return Fits(v, parameter); });
    if (fitting.size() <= count)
        return fitting;
    ValueList chosen;
    // With 10 fitting values and a count of 6 this takes indices 0, 1, 3, 5, 6 and 8. There are
    // more values than picks here, so no index repeats.
    for (std::size_t i = 0; i < count; ++i)
        chosen.push_back(fitting[i * fitting.size() / count]);
    return chosen;
}

// Matchers and converters work on a stack index, so the value is pushed for the time of the call.
// The guard pops it after `look` has produced its result, which keeps the stack balanced on each
// way out.
template <class Look>
auto Samples::OnStack(const Value& value, Look look) const
{
    Lua::Stack::PushValue(m_Lua, value);
    const ScopeExit pop([&] { Lua::Stack::Pop(m_Lua); });
    return look(m_Lua, -1);
}

bool Samples::Fits(const Value& value, Lua::Matcher parameter) const
{
    return OnStack(value, parameter);
}

const Lua::Objects::Box* Samples::FindBox(const Value& value) const
{
    return OnStack(value, Lua::Objects::ToBox);
}

bool Samples::IsStale(const Value& value) const
{
    const Lua::Objects::Box* box = FindBox(value);
    return box && !box->IsAlive();
}

std::string Samples::Describe(const Value& value) const
{
    const auto isThat = [&](const Value& plain) {
        // Only values held by reference, such as tables and functions, are matched by identity;
        // numbers and strings go on to ToText.
        const auto* reference = plain.Unbox<Lua::Reference>();
        return reference && value.IsBoxed() && reference->GetIdentity() == value.Unbox<Lua::Reference>()->GetIdentity();
    };
    // The offset becomes a Lua index: `numbers(1)` is at offset 24 and is described as
    // plainSamples[25], which a script can evaluate.
    if (const auto found = std::ranges::find_if(m_Plain, isThat); found != m_Plain.end())
        return "plainSamples[" + std::to_string(found - m_Plain.begin() + 1) + "]";
    return (IsStale(value) ? "stale " : "") + OnStack(value, Lua::Stack::ToText);
}

} // namespace Trunel::Testing
