#pragma once

#include "platform/base/Bytes.h"
#include "platform/base/Strings.h"
#include "platform/engine/scene/Fields.h"

namespace Trunel::Engine {

/// A file that has been decoded, and waits for the main thread to make an asset of it.
struct DecodedAsset {
    /// Called at most once. Throws for a file that makes no sense.
    std::function<std::shared_ptr<Asset>(const AssetResolver& findAsset)> Create;
    /// What Create may ask for. These are decoded beforehand; any other asset is decoded on the spot.
    std::vector<std::string> References;
};

/// Runs off the main thread, and so makes no engine object. Throws for a file that it cannot read.
using AssetDecoder = std::function<DecodedAsset(const Bytes& file)>;

/// The kinds of asset, by file extension (".png"). A file of any other extension is a TextAsset.
/// The loader names each asset after its file.
class AssetFormats {
public:
    using DocumentReader = std::function<std::shared_ptr<Asset>(const Value& document, const AssetResolver& findAsset)>;

    static void Register(std::string_view extension, AssetDecoder decode);

    /// `decode(const Bytes&)` runs off the main thread; `create(decoded, const AssetResolver&)` gets its result.
    template <class Decode, class Create>
    static void Register(std::string_view extension, Decode decode, Create create)
    {
        Register(extension, [decode, create](const Bytes& file) {
            auto decoded = std::make_shared<decltype(decode(file))>(decode(file));
            const auto finish = [create, decoded](const AssetResolver& findAsset) -> std::shared_ptr<Asset> {
                return create(std::move(*decoded), findAsset);
            };
            return DecodedAsset{finish, {}};
        });
    }

    /// A format written as JSON, which refers to other assets by their paths.
    static void RegisterDocument(std::string_view extension, DocumentReader create);

    static AssetDecoder GetDecoder(std::string_view assetPath);

private:
    StringMap<AssetDecoder> m_Decoders;
};

} // namespace Trunel::Engine
