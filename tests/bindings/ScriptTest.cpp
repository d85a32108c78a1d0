/*
 * Builds the Lua state for tests and makes script errors count as test failures. The constructor
 * installs the API, a handler that records the errors it is given, and the Lua checks; the
 * destructor reports what is still on record, which leaves out the errors that a test has fetched
 * with TakeErrors.
 */
#include "bindings/ScriptTest.h"

#include "bindings/Bindings.h"

namespace Trunel::Testing {
namespace {

// A float result may be 1e-4 off, so expect(1.00005, 1) passes, while an integer result must be
// equal: expect(1, 1.00005) fails. Tables are compared in both directions, as a key that only one
// side has is a difference too. Level 2 in `error` places the error at the script line that called
// the check.
constexpr std::string_view Expectations = R"(
    local function isSame(a, b)
        if a == b then return true end
        if math.type(a) == "float" and type(b) == "number" then return math.abs(a - b) <= 1e-4 end
        if type(a) ~= "table" or type(b) ~= "table" then return false end
        for key, value in pairs(a) do if not isSame(value, b[key]) then return false end end
        for key in pairs(b) do if a[key] == nil then return false end end
        return true
    end

    local function show(value, depth)
        if type(value) == "string" then return ("%q"):format(value) end
        if type(value) ~= "table" or depth > 4 then return tostring(value) end
        local parts = {}
        for key, entry in pairs(value) do parts[#parts + 1] = tostring(key) .. " = " .. show(entry, depth + 1) end
        return "{" .. table.concat(parts, ", ") .. "}"
    end

    function expect(actual, expected)
        if not isSame(actual, expected) then error(("expected %s, got %s"):format(show(expected, 1), show(actual, 1)), 2) end
    end

    function expectError(text, f, ...)
        local ok, message = pcall(f, ...)
        if ok or not tostring(message):find(text, 1, true) then
            error(("expected the error %q, got %s"):format(text, ok and "none" or tostring(message)), 2)
        end
    end

    function expectShortError(text, f, ...)
        local ok, message = pcall(f, ...)
        message = tostring(message)
        if ok or not message:find(text, 1, true) or not message:find('%(%d+ bytes%)') or #message >= 8192 then
            local got = ok and "none" or ("%d bytes: %s"):format(#message, message:sub(1, 400))
            error(("expected a short error %q, got %s"):format(text, got), 2)
        end
    end
)";

} // namespace

Script::Script() : m_State(Lua::State::Create())
{
    m_State->Install(Bindings::CreateApi());
    // The error is recorded and then thrown on, so that Run still throws it to the test.
    m_State->AddLuaExceptionHandler([this](const Value& error, std::string_view traceback) {
        m_Errors.push_back(error.ToString() + "\n" + std::string(traceback));
        throw Lua::LuaException::From(error);
    });
    m_State->DoString(Expectations, "expectations");
}

Script::~Script()
{
    for (const std::string& error : m_Errors)
        ADD_FAILURE() << error;
}

} // namespace Trunel::Testing
