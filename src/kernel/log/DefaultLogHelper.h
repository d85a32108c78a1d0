/*
 * Declares the helper that only writes to the console; it keeps no state, so its upkeep methods
 * are empty.
 */
#pragma once

#include "kernel/log/ILogHelper.h"

namespace Trunel {

/// Writes to the engine's console.
class DefaultLogHelper : public ILogHelper {
public:
    void SetConfigs(const ValueMap&) override {}
    void Debug(std::string_view message) override;
    void Info(std::string_view message) override;
    void Warning(std::string_view message) override;
    void Error(std::string_view message) override;
    void Fatal(std::string_view message) override;
    // Runs after each warning and error, so an override here also acts on those.
    void Flush() override {}
    void Stop() override {}
    void Update() override {}
    void ClearOldLogFiles() override {}
};

} // namespace Trunel
