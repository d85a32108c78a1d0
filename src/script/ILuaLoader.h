#pragma once

#include "kernel/pack/IPackLoader.h"
#include "platform/base/Bytes.h"

namespace Trunel {

using InitLuaLoaderCompleteCallback = CompleteCallback;
using InitLuaLoaderProgressCallback = ProgressCallback;

/// Where `require` gets its chunks.
class ILuaLoader : public IPackLoader {
public:
    /// Whether a module's bytes are kept once they have been handed out.
    virtual void SetRecordLuaSourceData(bool isRecorded) = 0;
    /// Null when there is no such module. A loader may rewrite the name.
    virtual std::optional<Bytes> LoadLuaFile(std::string& fileName) = 0;
};

} // namespace Trunel
