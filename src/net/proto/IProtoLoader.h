#pragma once

#include "kernel/core/Callbacks.h"
#include "platform/base/Bytes.h"

namespace Trunel {

/// A source of protocol schemas, which are opaque bytes here. A callback may destroy the loader.
class IProtoLoader {
public:
    virtual ~IProtoLoader() = default;

    virtual void Init(CompleteCallback complete, ProgressCallback progress) = 0;
    /// Null when there is no such schema.
    virtual std::optional<Bytes> LoadProtoFile(std::string_view fileName) = 0;
    virtual void Clear() = 0;
};

} // namespace Trunel
