/*
 * Converts between Lua tables and protobuf bytes for message types known only at run time.
 * OpenModule makes one Schemas object and hands it to the module's functions as an upvalue;
 * RunOperation fetches it, runs the chosen method and turns a C++ exception into nil and a
 * message. Register has to bring a type into the pool before Encode or Decode can find it by name.
 * Both of these fill a dynamic message and check its required fields before they give a result.
 */
#include "platform/lua/protobuf/ProtobufModule.h"

#include "platform/base/FormatError.h"
#include "platform/lua/Stack.h"
#include "platform/lua/State.h"
#include "platform/lua/protobuf/Messages.h"

#include <fmt/format.h>
#include <google/protobuf/descriptor.pb.h>
#include <google/protobuf/dynamic_message.h>
#include <google/protobuf/io/zero_copy_stream_impl_lite.h>
#include <lua.hpp>

namespace Trunel::Lua::Protobuf {
namespace {

// Protobuf takes the length as an int, so longer input is refused rather than cut. Missing
// required fields do not fail the parse; RequireComplete reports them by name.
bool ParseInto(pb::Message& message, std::string_view bytes)
{
    return std::in_range<int>(bytes.size()) &&
           message.ParsePartialFromArray(bytes.data(), static_cast<int>(bytes.size()));
}

void RequireComplete(const pb::Message& message)
{
    if (!message.IsInitialized())
        throw FormatError("missing required fields: " + message.InitializationErrorString());
}

class FirstSchemaError : public pb::DescriptorPool::ErrorCollector {
public:
    void AddError(const std::string& fileName, const std::string&, const pb::Message*, ErrorLocation,
                  const std::string& message) override
    {
        if (Text.empty())
            Text = fmt::format("{}: {}", fileName, message);
    }

    std::string Text;
};

class Schemas {
public:
    /// A file that is there already, unchanged, is no error: each set may bring the imports it shares with others.
    void Register(lua_State* lua)
    {
        pb::FileDescriptorSet set;
        // Empty input parses as a set without files, so that case needs a test of its own.
        if (!ParseInto(set, Stack::ReadString(lua, 1)) || set.file().empty())
            throw FormatError("the bytes are no descriptor set");
        // An imported file has to be in the pool before the file that imports it, so the order
        // within the set matters. Files built before a failing one stay registered.
        for (const pb::FileDescriptorProto& file : set.file()) {
            if (FirstSchemaError error; !m_Pool.BuildFileCollectingErrors(file, &error))
                throw FormatError(error.Text);
        }
        Stack::PushBool(lua, true);
    }

    void Encode(lua_State* lua)
    {
        const std::unique_ptr<pb::Message> message = NewMessage(Stack::ReadString(lua, 1));
        ReadMessage(lua, 2, *message);
        RequireComplete(*message);
        Stack::PushString(lua, Serialize(*message));
    }

    void Decode(lua_State* lua)
    {
        const std::unique_ptr<pb::Message> message = NewMessage(Stack::ReadString(lua, 1));
        if (!ParseInto(*message, Stack::ReadString(lua, 2)))
            throw FormatError("the bytes are no " + message->GetTypeName());
        RequireComplete(*message);
        PushMessage(lua, *message);
    }

private:
    /// With the entries of maps sorted, so that a table always gives the same bytes.
    static std::string Serialize(const pb::Message& message)
    {
        std::string bytes;
        {
            // The coded stream gives back its unused buffer when it is destroyed, so the string
            // has its final length only after this scope.
            pb::io::StringOutputStream stream(&bytes);
            pb::io::CodedOutputStream output(&stream);
            output.SetSerializationDeterministic(true);
            if (!message.SerializePartialToCodedStream(&output))
                throw FormatError("the message is too large");
        }
        return bytes;
    }

    std::unique_ptr<pb::Message> NewMessage(std::string_view typeName)
    {
        const pb::Descriptor* type = m_Pool.FindMessageTypeByName(std::string(typeName));
        if (!type)
            throw FormatError(fmt::format("unknown message type '{}'", typeName));
        return std::unique_ptr<pb::Message>(m_Factory.GetPrototype(type)->New());
    }

    pb::DescriptorPool m_Pool;
    // Declared after the pool so that it is destroyed first: its prototypes refer to the pool's
    // descriptors.
    pb::DynamicMessageFactory m_Factory;
};

template <void (Schemas::*Operation)(lua_State*)>
int RunOperation(lua_State* lua)
{
    // The library would also write its complaints to standard error.
    const pb::LogSilencer silence;
    try {
        (static_cast<Schemas*>(lua_touserdata(lua, lua_upvalueindex(1)))->*Operation)(lua);
        return 1;
    } catch (const std::exception& error) {
        // Drops whatever the failed operation left on the stack, which makes room for the two
        // results.
        lua_settop(lua, 0);
        lua_pushnil(lua);
        lua_pushstring(lua, error.what());
        return 2;
    }
}

int OpenModule(lua_State* lua)
{
    static constexpr std::array<luaL_Reg, 4> functions{{{"register", RunOperation<&Schemas::Register>},
                                                        {"encode", RunOperation<&Schemas::Encode>},
                                                        {"decode", RunOperation<&Schemas::Decode>},
                                                        {}}};
    const auto schemas = std::make_shared<Schemas>();
    // The upvalue is a bare pointer and owns nothing, so the state has to keep the object alive.
    State::Of(lua).KeepUntilClosed(schemas);
    lua_newtable(lua);
    lua_pushlightuserdata(lua, schemas.get());
    // Copies the upvalue into each function and pops it, which leaves the module's table on top.
    luaL_setfuncs(lua, functions.data(), 1);
    return 1;
}

} // namespace
} // namespace Trunel::Lua::Protobuf

int luaopen_protobuf_c(lua_State* lua)
{
    return Trunel::Lua::Protobuf::OpenModule(lua);
}
