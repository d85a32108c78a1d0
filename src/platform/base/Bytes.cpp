/*
 * Puts a buffer under shared ownership, and cuts slices that keep the whole buffer alive.
 */
#include "platform/base/Bytes.h"

#include <stdexcept>

namespace Trunel {

Bytes::Bytes(ByteBuffer&& buffer)
{
    auto owner = std::make_shared<const ByteBuffer>(std::move(buffer));
    m_View = *owner;
    m_Owner = std::move(owner);
}

Bytes Bytes::Slice(std::size_t offset, std::size_t count) const
{
    // Subtracting avoids the overflow that offset + count could have.
    if (offset > size() || count > size() - offset)
        throw std::out_of_range("The slice reaches past the end of the bytes.");
    return {m_Owner, m_View.subspan(offset, count)};
}

} // namespace Trunel
