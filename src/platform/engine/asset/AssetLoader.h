#pragma once

#include "platform/engine/asset/AssetFormats.h"
#include "platform/engine/asset/AssetSource.h"

namespace Trunel::Engine {

/// One load: decodes an asset and all that it refers to on the thread pool, then makes the assets on the main thread,
/// each when it is first asked for. Internal to the engine.
class AssetLoader : public std::enable_shared_from_this<AssetLoader> {
public:
    /// Gets null when there is no source, or its file is broken.
    using Completion = std::function<void(std::shared_ptr<Asset> asset)>;

    static void LoadAsync(const std::optional<AssetSource>& source, Completion complete);
    // These do it all on the main thread.
    static std::shared_ptr<Asset> Load(const AssetSource& source);
    static std::shared_ptr<Asset> Load(const std::string& assetPath);

private:
    struct Decoding;
    struct SharedDecodings;

    static std::shared_ptr<Decoding> StartDecoding(const AssetSource& source);

    void Prepare(const AssetSource& source);
    void OnDecoded(const Decoding& decoding);
    void OnStepDone();
    std::shared_ptr<Asset> Resolve(const std::string& assetPath);
    std::shared_ptr<Asset> DecodeAndCreate(const AssetSource& source);
    std::shared_ptr<Asset> Create(Decoding& decoding);

    std::string m_Path;
    Completion m_Complete;
    StringMap<std::shared_ptr<Decoding>> m_Decodings;
    int m_StepsLeft = 0;
};

} // namespace Trunel::Engine
