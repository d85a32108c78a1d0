#include "fuzz/support/Fuzz.h"
#include "fuzz/support/Settings.h"
#include "platform/lua/Delegate.h"

#include <cstdio>
#include <cstdlib>

namespace {

/// A state with the fuzz schema, and a function of it that decodes an army, in protected mode.
class Decoder {
public:
    Decoder() : m_Decode(m_State->Compile(R"(return pcall(pb.decode, "fuzz.Army", ...))")) {}

    /// False when decoding raised an error, instead of returning nil and a message.
    bool operator()(const std::string& bytes) const { return m_Decode(bytes); }

private:
    using Decode = Trunel::Lua::Delegate<bool(const std::string&)>;

    std::shared_ptr<Trunel::Lua::State> m_State = Trunel::Fuzzing::CreateProtobufState();
    Decode m_Decode;
};

} // namespace

TRUNEL_FUZZ_TARGET(bytes)
{
    static const Decoder decode;
    if (!decode(std::string(Trunel::AsText(bytes)))) {
        std::fputs("decode raised an error\n", stderr);
        std::abort();
    }
}
