#pragma once

#include "kernel/crypto/AESEncryption.h"
#include "platform/base/File.h"
#include "platform/lua/ChunkCipher.h"
#include "platform/lua/State.h"
#include "platform/lua/protobuf/ProtobufModule.h"

#include <array>

// What the seeds share with the targets that read them: keys, names and schemas.
namespace Trunel::Fuzzing {

inline std::shared_ptr<const AESEncryption> GetEnvelopePointer()
{
    static const auto encryption = [] {
        auto made = std::make_shared<AESEncryption>("0123456789abcdef");
        made->SetHead("HEAD");
        made->SetTail("TL");
        return made;
    }();
    return encryption;
}

inline const AESEncryption& GetEnvelope()
{
    return *GetEnvelopePointer();
}

inline constexpr std::string_view ChunkName = "game.main";

inline constexpr std::array<std::string_view, 8> DocumentExtensions{".template", ".material", ".sprite", ".texture",
                                                                    ".shader",   ".pipeline", ".curve",  ".ttf"};

/// The extension that the first byte of a document target's input chooses.
inline std::string_view ChooseDocumentExtension(std::uint8_t choice)
{
    return DocumentExtensions[choice % DocumentExtensions.size()];
}

/// Pages of 32 bytes, so that a short chunk already has several.
inline const Lua::ChunkCipher& GetChunkCipher()
{
    static const Lua::ChunkCipher cipher("fuzzing", 1, 32);
    return cipher;
}

/// A Lua state in which `pb` is the protobuf module, with the schema of targets/protobuf.proto, whose messages are
/// "fuzz.Army" and "fuzz.Hero".
inline std::shared_ptr<Lua::State> CreateProtobufState()
{
    auto state = Lua::State::Create();
    state->AddBuiltInModule("protobuf.c", luaopen_protobuf_c);
    state->GetGlobals().Set("schema", File::ReadAll(TRUNEL_FUZZ_SCHEMA).Text());
    state->DoString(R"(pb = require "protobuf.c"  assert(pb.register(schema)))");
    return state;
}

} // namespace Trunel::Fuzzing
