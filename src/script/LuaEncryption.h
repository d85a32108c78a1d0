#pragma once

#include <string>

namespace Trunel::Lua {
class State;
}

/// What the configuration says, at this moment, about encrypted scripts.
namespace Trunel::LuaEncryption {

bool IsOn();
/// In this mode there are two packs, and the web update configuration can choose the plain one.
bool IsCompatMode();
/// The other pack of the compatibility mode: "a/b.bytes" gives "a/b_Encrypt.bytes".
std::string GetEncryptedPackPath(std::string packPath);

/// Has the state decrypt its chunks. Throws FormatError for a page size or loop count that is no integer.
void Configure(Lua::State& state);

} // namespace Trunel::LuaEncryption
