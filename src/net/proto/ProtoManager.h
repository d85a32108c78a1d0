#pragma once

#include "net/proto/IProtoLoader.h"

#include <memory>

namespace Trunel {

using InitProtoCompleteCallback = CompleteCallback;
using InitProtoProgressCallback = ProgressCallback;

/// The store of protocol schemas that the scripts feed to their protobuf module.
class ProtoManager {
public:
    void SetProtoLoader(std::unique_ptr<IProtoLoader> loader) { m_ProtoLoader = std::move(loader); }

    /// Takes the place of a caller who is still waiting.
    void Init(InitProtoCompleteCallback complete, InitProtoProgressCallback progress);
    std::optional<Bytes> LoadProtoData(std::string_view fileName);
    void ClearAllProto();

private:
    std::unique_ptr<IProtoLoader> m_ProtoLoader;
};

} // namespace Trunel
