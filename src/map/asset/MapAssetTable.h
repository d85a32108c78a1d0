#pragma once

#include "kernel/core/Callers.h"
#include "map/TileLayout.h"
#include "map/asset/MapAssetReference.h"

#include <unordered_set>

namespace Trunel {

/// Everything that a caller waited for has finished loading, with success or not.
using MapAssetsCompleteCallback = std::function<void(float duration, const UserData& userData)>;

/// The numbered assets of a map, such as its floor slices, loaded on demand and once each, and the callers who wait
/// for them. An asset that failed counts as loaded until it is unloaded. Any callback may reset or destroy the table.
class MapAssetTable {
public:
    struct Source {
        const Engine::Type* Type = nullptr;
        std::function<std::string(int idx)> GetAssetName;
        /// Comes before OnLoaded.
        std::function<void(int idx, const std::string& errorMessage)> OnFailure;
        /// The asset is null after a failure.
        std::function<void(int idx, const std::shared_ptr<Engine::Asset>& asset)> OnLoaded;
    };

    explicit MapAssetTable(Source source) : m_Source(std::make_shared<Source>(std::move(source))) {}

    bool IsRequested(int idx) const { return m_References.contains(idx); }
    bool HasLoading() const { return !m_LoadingIdxs.empty(); }

    /// Does nothing for an asset that is loading or loaded.
    void Load(int idx);
    /// Loads what the range lacks, and calls back when none of it is loading any more; that may be at once.
    void LoadRange(TileRange range, MapAssetsCompleteCallback callback = nullptr, UserData userData = {});
    /// Calls back when all that is loading now has finished; that may be at once.
    void WaitForLoading(MapAssetsCompleteCallback callback, UserData userData);
    /// Gives the asset back. One that is still loading counts as finished for those who wait.
    void Unload(int idx);
    /// Gives everything back. Those who wait are not told.
    void Reset();

private:
    /// Each request waits on its own, so no two can be taken for one another.
    struct Waiter : Caller<MapAssetsCompleteCallback> {
        std::vector<int> LoadingIdxs;
    };

    void OnLoadDone(int idx, const std::shared_ptr<Engine::Asset>& asset, const NullableString& errorMessage);
    void Wait(std::vector<int> loadingIdxs, MapAssetsCompleteCallback callback, UserData userData);
    void CompleteWaiters(int finishedIdx);

    std::shared_ptr<const Source> m_Source;
    std::unordered_map<int, MapAssetReference> m_References;
    std::unordered_set<int> m_LoadingIdxs;
    std::vector<Waiter> m_Waiters;
    Lifetime m_Lifetime;
};

} // namespace Trunel
