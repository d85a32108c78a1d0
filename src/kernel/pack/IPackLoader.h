#pragma once

#include "kernel/core/Callbacks.h"

namespace Trunel {

/// A source of named files that start-up has to prepare: the scripts, or the protocol schemas. Its kind, "Lua" or
/// "Proto", is its session in Game.txt and its name in messages. A callback may destroy the loader.
class IPackLoader {
public:
    virtual ~IPackLoader() = default;

    /// Takes the place of a caller who is still waiting.
    virtual void Init(CompleteCallback complete, ProgressCallback progress) = 0;
};

/// Initialises a manager's loader, or reports that it has none.
void InitPackLoader(std::string_view kind, IPackLoader* loader, CompleteCallback complete, ProgressCallback progress);

} // namespace Trunel
