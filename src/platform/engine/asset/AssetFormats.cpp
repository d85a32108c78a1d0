/*
 * Maps file extensions to decoders, with text as the fallback. A decoder does the work that can
 * run off the main thread and returns a Create step for the rest. For JSON documents, that first
 * part is parsing and collecting the references.
 */
#include "platform/engine/asset/AssetFormats.h"

#include "platform/base/Json.h"
#include "platform/engine/asset/AssetPath.h"
#include "platform/engine/asset/TextAsset.h"
#include "platform/engine/core/Host.h"

namespace Trunel::Engine {
namespace {

DecodedAsset DecodeTextAsset(const Bytes& file)
{
    // A copy, or the asset would keep its whole archive in memory.
    return {[bytes = Bytes::Copy(file)](const AssetResolver&) { return std::make_shared<TextAsset>(bytes); }, {}};
}

} // namespace

void AssetFormats::Register(std::string_view extension, AssetDecoder decode)
{
    // Lower case makes ".PNG" and ".png" one entry, and a second registration replaces the first.
    Host::Service<AssetFormats>().m_Decoders[Strings::ToLower(extension)] = std::move(decode);
}

void AssetFormats::RegisterDocument(std::string_view extension, DocumentReader create)
{
    Register(extension, [create = std::move(create)](const Bytes& file) {
        Value document = Json::Parse(Strings::WithoutByteOrderMark(file.Text()));
        // Collected before the document is moved into the Create step below.
        std::vector<std::string> references = AssetPath::FindReferences(document);
        return DecodedAsset{std::bind_front(create, std::move(document)), std::move(references)};
    });
}

AssetDecoder AssetFormats::GetDecoder(std::string_view assetPath)
{
    const StringMap<AssetDecoder>& decoders = Host::Service<AssetFormats>().m_Decoders;
    const auto found = decoders.find(AssetPath::GetExtension(assetPath));
    // Returned by value, so a worker can run the decoder without touching the map.
    return found == decoders.end() ? DecodeTextAsset : found->second;
}

} // namespace Trunel::Engine
