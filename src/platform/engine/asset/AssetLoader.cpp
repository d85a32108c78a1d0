#include "platform/engine/asset/AssetLoader.h"

#include "platform/engine/asset/AssetPath.h"
#include "platform/engine/asset/Assets.h"
#include "platform/engine/core/Console.h"
#include "platform/engine/core/Tasks.h"

#include <fmt/format.h>

namespace Trunel::Engine {
namespace {

/// Runs a step of an asset's way from file to object. What it throws is reported with the asset's path.
template <class Step>
void TryLoadStep(const std::string& assetPath, Step step)
{
    try {
        step();
    } catch (const std::exception& error) {
        Console::Error(fmt::format("{} cannot be loaded: {}", assetPath, error.what()));
    }
}

} // namespace

/// One file on its way to an asset. Loads that run at the same time share it, so that the sheet behind a dozen
/// sprites is decoded once.
struct AssetLoader::Decoding {
    explicit Decoding(AssetSource source) : Source(std::move(source)) {}

    /// A load that has failed is tried afresh by the next.
    bool CanServe(const AssetSource& source) const
    {
        return Source.Edition == source.Edition && (Decoded.Create || !Waiting.expired());
    }

    AssetSource Source;
    DecodedAsset Decoded;
    std::shared_ptr<Asset> Created;
    /// Owned by the task that decodes, so that the loads in it are dropped when the task is.
    std::weak_ptr<std::vector<std::shared_ptr<AssetLoader>>> Waiting;
};

struct AssetLoader::SharedDecodings {
    StringMap<std::weak_ptr<Decoding>> ByPath;
};

void AssetLoader::LoadAsync(const std::optional<AssetSource>& source, Completion complete)
{
    if (!source) {
        Tasks::NextFrame([complete = std::move(complete)] { complete(nullptr); });
        return;
    }
    const auto load = std::make_shared<AssetLoader>();
    load->m_Path = source->Path;
    load->m_Complete = std::move(complete);
    // A step of its own keeps the answer out of this call when there is nothing to decode.
    load->m_StepsLeft = 1;
    Tasks::NextFrame([load] { load->OnStepDone(); });
    load->Prepare(*source);
}

std::shared_ptr<Asset> AssetLoader::Load(const AssetSource& source)
{
    return AssetLoader().DecodeAndCreate(source);
}

std::shared_ptr<Asset> AssetLoader::Load(const std::string& assetPath)
{
    return AssetLoader().Resolve(assetPath);
}

std::shared_ptr<AssetLoader::Decoding> AssetLoader::StartDecoding(const AssetSource& source)
{
    if (std::shared_ptr<Asset> asset = Assets::Get().Find(source)) {
        auto done = std::make_shared<Decoding>(source);
        done->Created = std::move(asset);
        return done;
    }
    std::weak_ptr<Decoding>& shared = Host::Service<SharedDecodings>().ByPath[source.Path];
    std::shared_ptr<Decoding> decoding = shared.lock();
    if (decoding && decoding->CanServe(source))
        return decoding;

    shared = decoding = std::make_shared<Decoding>(source);
    const auto waiting = std::make_shared<std::vector<std::shared_ptr<AssetLoader>>>();
    decoding->Waiting = waiting;
    Tasks::Run([read = source.Read, decode = AssetFormats::GetDecoder(source.Path)] { return decode(read()); },
               [decoding, waiting](TaskResult<DecodedAsset>& result) {
                   TryLoadStep(decoding->Source.Path, [&] { decoding->Decoded = result.Take(); });
                   decoding->Waiting.reset();
                   for (const std::shared_ptr<AssetLoader>& load : *waiting)
                       Guarded([&] { load->OnDecoded(*decoding); });
               });
    return decoding;
}

void AssetLoader::Prepare(const AssetSource& source)
{
    const std::shared_ptr<Decoding> decoding = StartDecoding(source);
    m_Decodings[source.Path] = decoding;
    ++m_StepsLeft;
    if (const auto waiting = decoding->Waiting.lock())
        waiting->push_back(shared_from_this());
    else
        OnDecoded(*decoding);
}

void AssetLoader::OnDecoded(const Decoding& decoding)
{
    for (const std::string& path : decoding.Decoded.References) {
        if (const auto source = m_Decodings.contains(path) ? std::nullopt : AssetSource::Find(path))
            Prepare(*source);
    }
    OnStepDone();
}

void AssetLoader::OnStepDone()
{
    if (--m_StepsLeft > 0)
        return;
    std::shared_ptr<Asset> asset = Resolve(m_Path);
    m_Decodings.clear();
    std::exchange(m_Complete, nullptr)(std::move(asset));
}

std::shared_ptr<Asset> AssetLoader::Resolve(const std::string& assetPath)
{
    if (const auto found = m_Decodings.find(assetPath); found != m_Decodings.end())
        return Create(*found->second);

    // Without a source, it may still have outlived its archive.
    const std::optional<AssetSource> source = AssetSource::Find(assetPath);
    return source ? DecodeAndCreate(*source) : Assets::Get().Find(assetPath);
}

std::shared_ptr<Asset> AssetLoader::DecodeAndCreate(const AssetSource& source)
{
    Decoding& decoding = *(m_Decodings[source.Path] = std::make_shared<Decoding>(source));
    if (!Assets::Get().Find(source))
        TryLoadStep(source.Path, [&] { decoding.Decoded = AssetFormats::GetDecoder(source.Path)(source.Read()); });
    return Create(decoding);
}

std::shared_ptr<Asset> AssetLoader::Create(Decoding& decoding)
{
    const std::string& path = decoding.Source.Path;
    if (!decoding.Created)
        decoding.Created = Assets::Get().Find(decoding.Source);

    // Taken before it runs, so that an asset that refers back to itself finds nothing.
    const auto create = std::exchange(decoding.Decoded.Create, nullptr);
    if (create && !decoding.Created) {
        const auto findAsset = [&](const std::string& reference) {
            std::shared_ptr<Asset> asset = Resolve(reference);
            if (!asset)
                Console::Warning(fmt::format("{} refers to {}, which is not available.", path, reference));
            return asset;
        };
        TryLoadStep(path, [&] { decoding.Created = create(findAsset); });
        if (decoding.Created)
            decoding.Created->SetName(AssetPath::GetName(path));
    }
    if (!decoding.Created || !decoding.Created->AsObject())
        return nullptr;
    Assets::Get().Add(decoding.Source, decoding.Created);
    return decoding.Created;
}

} // namespace Trunel::Engine
