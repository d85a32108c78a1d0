#pragma once

#include "kernel/core/Callers.h"
#include "map/MapStage.h"
#include "map/asset/MapAssetReference.h"
#include "map/data/MapGridData.h"
#include "platform/base/Bytes.h"
#include "platform/engine/core/Tasks.h"

namespace Trunel {

/// The first step of a map's load: fetches the data file of the active scene's map and has a worker read it. Each load
/// ends with exactly one answer, and nothing else ends it.
class MapDataManagerBase {
public:
    virtual ~MapDataManagerBase() = default;

    /// The name of the scene, without "_Runtime".
    static std::string GetMapNameByRuntimeSceneAssetName(const std::string& runtimeSceneAssetName);
    /// The runtime scene of the map that is named like the given scene.
    static std::string GetRuntimeSceneAssetName(const std::string& sceneAssetName);

    bool IsLoading() const { return m_Request.has_value(); }
    /// While a load runs: logs that another is refused, tells its caller, and returns true.
    bool RefuseWhileLoading(const FailureCallback& onFailure, const UserData& userData) const;
    /// The callbacks get the asset name of the map's runtime scene.
    void LoadMapData(MapCallbacks callbacks, UserData userData = {});
    /// Refused while a load runs.
    bool ResetMapData();

protected:
    explicit MapDataManagerBase(std::string_view kind) : m_Kind(kind) {}

    /// `takeResult` puts what the worker has read in place of the data, or throws what the worker threw.
    void OnUnserializeDone(const std::function<MapGridData&()>& takeResult);

    Lifetime m_Lifetime;

private:
    virtual void StartUnserialize(Bytes bytes) = 0;
    virtual void ClearData() = 0;

    void OnLoadAssetDone(const std::shared_ptr<Engine::Asset>& asset, const NullableString& errorMessage);
    void DoLoadSuccess();
    void DoLoadFailure(const std::string& errorMessage);

    std::string_view m_Kind;
    std::string m_LoadMapName;
    std::optional<Caller<MapCallbacks>> m_Request;
    MapAssetReference m_DataAsset;
};

/// Owns the data of one kind of map. `Serializer` has the type `Data`, the text `Kind` that the file and the log call
/// the map by, and `Data Unserialize(ByteSpan)`, which throws for a malformed file.
template <class Serializer>
class MapDataManager : public MapDataManagerBase {
public:
    using Data = typename Serializer::Data;

    MapDataManager() : MapDataManagerBase(Serializer::Kind) {}

    /// Always the same object. The worker fills a copy, so this changes only on the main thread, all at once, when a
    /// load succeeds.
    Data& GetData() { return m_Data; }

private:
    void StartUnserialize(Bytes bytes) override
    {
        Engine::Tasks::Run([bytes = std::move(bytes)] { return Serializer::Unserialize(bytes); },
                           m_Lifetime.Bind([this](Engine::TaskResult<Data>& result) {
                               OnUnserializeDone([&]() -> MapGridData& { return m_Data = result.Take(); });
                           }));
    }
    void ClearData() override { m_Data = Data(); }

    Data m_Data;
};

} // namespace Trunel
