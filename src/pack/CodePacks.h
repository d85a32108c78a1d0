#pragma once

#include "pack/ProjectConfig.h"

namespace Trunel::Pack {

/// The assets that the packer makes of the folders Lua/ and Proto/.
struct CodePacks {
    /// Takes the script key out of `config`. Throws PackError.
    static CodePacks Build(const Project& project, ProjectConfig& config);

    /// By asset path: the schema pack, and the Lua pack in one form or, in compatibility mode, in both.
    FileTree Packs;
    /// Null when scripts are not encrypted.
    NullableString ScriptKey;
};

} // namespace Trunel::Pack
