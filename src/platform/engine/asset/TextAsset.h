#pragma once

#include "platform/base/Bytes.h"
#include "platform/base/Strings.h"
#include "platform/engine/asset/Asset.h"

namespace Trunel::Engine {

/// The content of a file, text or binary, as it is.
class TextAsset final : public Asset {
public:
    explicit TextAsset(Bytes bytes) : m_Bytes(std::move(bytes)) {}

    const Bytes& GetBytes() const { return m_Bytes; }
    std::string_view GetText() const { return Strings::WithoutByteOrderMark(m_Bytes.Text()); }

private:
    void Dispose() override { m_Bytes = {}; }

    Bytes m_Bytes;
};

} // namespace Trunel::Engine
