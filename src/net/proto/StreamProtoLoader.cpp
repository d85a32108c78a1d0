/*
 * Serves schemas from memory after a pack has been loaded. Init starts the load, Store takes in
 * the unpacked files, and LoadProtoFile then looks them up by name.
 */
#include "net/proto/StreamProtoLoader.h"

#include "kernel/util/TextUtil.h"
#include "platform/base/FormatError.h"

namespace Trunel {

void StreamProtoLoader::Init(CompleteCallback complete, ProgressCallback progress)
{
    LoadPackFile(std::move(complete), std::move(progress));
}

std::optional<Bytes> StreamProtoLoader::LoadProtoFile(std::string_view fileName)
{
    const auto found = m_ProtoBytes.find(fileName);
    return found == m_ProtoBytes.end() ? std::nullopt : std::optional(found->second);
}

std::size_t StreamProtoLoader::Store(FilePack files)
{
    for (const auto& [name, bytes] : files) {
        // An existing entry is not overwritten. The files stored before the duplicate stay in the
        // map when this throws.
        if (!m_ProtoBytes.emplace(name, bytes).second)
            throw FormatError(TextUtil::Format("The schema {0} is already stored.", name));
    }
    return m_ProtoBytes.size();
}

} // namespace Trunel
