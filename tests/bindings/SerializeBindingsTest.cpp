/*
 * Runs deserializers from a script and checks that a disposed one has no hold on its successor.
 */
#include "bindings/ScriptTest.h"
#include "resource/serialize/SerializeComponent.h"

namespace Trunel {
namespace {

using SerializeBindings = Testing::ScriptTest;

TEST_F(SerializeBindings, ADisposedDeserializerCannotReachTheNextOne)
{
    SetGlobal("serialize", Add<SerializeComponent>());
    // The second `stale:Dispose()` and the collection come while `fresh` is at work and must not
    // stop it. Its result is there only after the second Update, with the zero byte in the middle
    // kept.
    Run(R"(
        local container = "\1D\3\0\0\0A\0C"
        expect(serialize:GetAsyncDeserializer(container), nil)
        serialize:InitComponent()
        expect(serialize:Deserialize(container), "A\0C")
        expect(serialize:Deserialize("<html>"), nil)

        local stale = serialize:GetAsyncDeserializer(container)
        stale:Start()
        stale:Dispose()

        local fresh = serialize:GetAsyncDeserializer(container)
        fresh:Start()
        stale:Dispose()
        collectgarbage()
        fresh:Update()
        expect(fresh.ResultData, nil)
        fresh:Update()
        expect({fresh:IsSuccess(), fresh:IsFailure(), fresh.ResultData}, {true, false, "A\0C"})
        fresh:Dispose()
        expect(fresh.ResultData, nil)
    )");
}

} // namespace
} // namespace Trunel
