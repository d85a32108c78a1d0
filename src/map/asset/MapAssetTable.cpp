/*
 * Tracks numbered assets in two sets: an index in m_References has been requested, and one also in
 * m_LoadingIdxs has no answer yet. Each waiter holds its own list of unfinished indices, and every
 * finish or unload strikes the index from all the lists. Callbacks may reset or destroy the table,
 * so a lifetime watcher is checked after each of them.
 */
#include "map/asset/MapAssetTable.h"

namespace Trunel {

void MapAssetTable::Load(int idx)
{
    if (IsRequested(idx))
        return;
    const std::string assetName = m_Source->GetAssetName(idx);
    // Marked before the request starts, since the answer may come inside Load and must find the
    // mark to remove.
    m_LoadingIdxs.insert(idx);
    m_References[idx].Load(assetName, *m_Source->Type, std::bind_front(&MapAssetTable::OnLoadDone, this, idx));
}

void MapAssetTable::LoadRange(TileRange range, MapAssetsCompleteCallback callback, UserData userData)
{
    // An asset that is at hand is answered inside Load, and scripts listen to those answers.
    const Lifetime::Watcher life = m_Lifetime.Watch();
    range.ForEach([&](int idx) {
        if (life.IsAlive())
            Load(idx);
    });
    if (!life.IsAlive() || !callback)
        return;

    // Collected only after all the loads have started, so what was answered at once is not waited
    // for.
    std::vector<int> loadingIdxs;
    range.ForEach([&](int idx) {
        if (m_LoadingIdxs.contains(idx))
            loadingIdxs.push_back(idx);
    });
    Wait(std::move(loadingIdxs), std::move(callback), std::move(userData));
}

void MapAssetTable::WaitForLoading(MapAssetsCompleteCallback callback, UserData userData)
{
    if (callback)
        Wait({m_LoadingIdxs.begin(), m_LoadingIdxs.end()}, std::move(callback), std::move(userData));
}

void MapAssetTable::Unload(int idx)
{
    m_References.erase(idx);
    if (m_LoadingIdxs.erase(idx) > 0)
        CompleteWaiters(idx);
}

void MapAssetTable::Reset()
{
    // Ended first, so loops still running further up the stack stop touching the table.
    m_Lifetime.End();
    m_Waiters.clear();
    m_LoadingIdxs.clear();
    m_References.clear();
}

void MapAssetTable::OnLoadDone(int idx, const std::shared_ptr<Engine::Asset>& asset, const NullableString& errorMessage)
{
    m_LoadingIdxs.erase(idx);
    const Lifetime::Watcher life = m_Lifetime.Watch();
    // This copy keeps the source's callbacks alive even if one of them destroys the table.
    const std::shared_ptr<const Source> source = m_Source;
    if (errorMessage)
        source->OnFailure(idx, *errorMessage);
    if (life.IsAlive())
        Engine::Guarded([&] { source->OnLoaded(idx, asset); });
    if (life.IsAlive())
        CompleteWaiters(idx);
}

void MapAssetTable::Wait(std::vector<int> loadingIdxs, MapAssetsCompleteCallback callback, UserData userData)
{
    if (loadingIdxs.empty())
        callback(0, userData);
    else
        m_Waiters.push_back({{std::move(callback), std::move(userData)}, std::move(loadingIdxs)});
}

void MapAssetTable::CompleteWaiters(int finishedIdx)
{
    std::vector<Waiter> complete;
    for (Waiter& waiter : m_Waiters) {
        // A waiter for 3 and 4 keeps {4} when 3 finishes, and is complete when 4 does.
        std::erase(waiter.LoadingIdxs, finishedIdx);
        // Moves only the caller part; the empty list stays behind and marks the waiter for removal
        // below.
        if (waiter.LoadingIdxs.empty())
            complete.push_back({std::move(static_cast<Caller<MapAssetsCompleteCallback>&>(waiter))});
    }
    std::erase_if(m_Waiters, [](const Waiter& waiter) { return waiter.LoadingIdxs.empty(); });

    // The waiters have left m_Waiters by now, so a callback may add new ones.
    AnswerAll(complete, [life = m_Lifetime.Watch()](const Waiter& waiter) {
        if (life.IsAlive())
            waiter.Callbacks(waiter.GetDuration(), waiter.UserData);
    });
}

} // namespace Trunel
