#pragma once

#include "kernel/pack/FilePackLoader.h"
#include "net/proto/IProtoLoader.h"

namespace Trunel {

/// Takes the schemas from the schema pack. Initialising it again without a Clear fails, since every name is taken.
class StreamProtoLoader final : public IProtoLoader, private FilePackLoader {
public:
    StreamProtoLoader() : FilePackLoader("Proto") {}

    void Init(CompleteCallback complete, ProgressCallback progress) override;
    std::optional<Bytes> LoadProtoFile(std::string_view fileName) override;
    void Clear() override { m_ProtoBytes.clear(); }

private:
    std::size_t Store(FilePack files) override;

    FilePack m_ProtoBytes;
};

} // namespace Trunel
