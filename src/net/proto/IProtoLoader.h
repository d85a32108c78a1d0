#pragma once

#include "kernel/pack/IPackLoader.h"
#include "platform/base/Bytes.h"

namespace Trunel {

/// A source of protocol schemas, which are opaque bytes here.
class IProtoLoader : public IPackLoader {
public:
    /// Null when there is no such schema.
    virtual std::optional<Bytes> LoadProtoFile(std::string_view fileName) = 0;
    virtual void Clear() = 0;
};

} // namespace Trunel
