#pragma once

#include "bindings/ScriptTest.h"

#include <map>

namespace Trunel::Testing {

/// Gives the test of every member some objects of an area that it cannot find by itself, such as a loaded map. It finds
/// the runtime's components, any component that can be added by its class, and whatever the API's members return for
/// ordinary arguments. Define one in the area's test file; its scripts hand objects over with `sample(object, ...)`:
///
///     const SampleSource DoorSamples({"Trunel.Door", "Trunel.Key"}, [](TestEngine& engine, Script& script) {
///         script.Run("sample(Trunel.DoorUtil.Build(...))");
///     });
class SampleSource {
public:
    using Supply = void (*)(TestEngine& engine, Script& script);

    /// `supply` runs before the members of these classes are called, with the start scene's components initialised.
    SampleSource(std::initializer_list<const char*> classNames, Supply supply);

    static void SupplyFor(const Lua::ClassInfo& info, TestEngine& engine, Script& script);
};

/// The values that members are called with.
class Samples {
public:
    explicit Samples(Script& script);

    /// Takes in the objects that scripts have seen, and replaces the components that have been destroyed.
    void Refresh();
    bool HasLiveInstance(const Lua::ClassInfo& info) const;

    /// The plain values that fit a parameter and some of the objects that do: the ordinary ones first, then the stale
    /// ones and nil.
    ValueList FindFitting(Lua::Matcher parameter) const;
    /// For each parameter the first value that fits, or nil.
    ValueList FindOrdinary(std::span<const Lua::Matcher> parameters) const;
    /// One value of each Lua type, of those that do not fit.
    ValueList FindUnfitting(Lua::Matcher parameter) const;

    bool Fits(const Value& value, Lua::Matcher parameter) const;
    bool IsStale(const Value& value) const;
    std::string Describe(const Value& value) const;

private:
    struct Instances {
        ValueList Live;
        ValueList Stale;
    };

    template <class Look>
    auto OnStack(const Value& value, Look look) const;
    const Lua::Objects::Box* FindBox(const Value& value) const;
    void TakeSeenObjects();
    /// A new scene object, with a component of that type if it can have one.
    Engine::SceneObject& AddComponent(const Engine::Type& type);
    ValueList Spread(const ValueList& values, Lua::Matcher parameter, std::size_t count) const;

    Script& m_Script;
    lua_State* m_Lua;
    Lua::Delegate<void(Engine::Object*)> m_Sample;
    /// Each has a registered, initialised instance, and one that is neither.
    std::vector<const Lua::ClassInfo*> m_RuntimeClasses;
    ValueList m_Plain;
    ValueList m_OneOfEachType;
    ValueList m_ClassTables;
    /// By class name, so that a run is repeatable.
    std::map<std::string, Instances> m_Objects;
};

} // namespace Trunel::Testing
