#pragma once

#include "platform/base/Value.h"

namespace Trunel {

/// Where Log sends its messages. Any thread may log.
class ILogHelper {
public:
    virtual ~ILogHelper() = default;

    virtual void SetConfigs(const ValueMap& configs) = 0;
    virtual void Debug(std::string_view message) = 0;
    virtual void Info(std::string_view message) = 0;
    virtual void Warning(std::string_view message) = 0;
    virtual void Error(std::string_view message) = 0;
    /// Throws QoException.
    virtual void Fatal(std::string_view message) = 0;
    virtual void Flush() = 0;
    virtual void Stop() = 0;
    virtual void Update() = 0;
    virtual void ClearOldLogFiles() = 0;
};

} // namespace Trunel
