#pragma once

#include "kernel/log/Log.h"
#include "kernel/pool/ReferencePool.h"

#include <map>

namespace Trunel {

/// Reference counts by path.
using RefCounts = std::map<std::string, int>;

/// Counts the references to assets, or to archives, and keeps the record of each that is loaded. A path can be
/// counted before it has loaded. A miscount is logged, and changes nothing.
template <class Record>
class ReferenceTable {
public:
    struct Entry {
        /// Null while the path is not loaded.
        Pooled<Record> Loaded;
        int Count = 0;
        /// While a path whose record was destroyed loads again: that record, and how many of the references are
        /// still held on it.
        Pooled<Record> Destroyed;
        int Held = 0;
    };

    /// `kind` is what the messages call the things counted.
    explicit ReferenceTable(std::string_view kind) : m_Kind(kind) {}

    const StringMap<Entry>& GetEntries() const { return m_Entries; }

    const Entry* Find(const std::string& path) const
    {
        const auto found = m_Entries.find(path);
        return found == m_Entries.end() ? nullptr : &found->second;
    }

    Record* FindLoaded(const std::string& path) const
    {
        const Entry* entry = Find(path);
        return entry ? entry->Loaded.get() : nullptr;
    }

    RefCounts GetCounts() const
    {
        RefCounts counts;
        for (const auto& [path, entry] : m_Entries)
            counts.emplace(path, entry.Count);
        return counts;
    }

    void AddRef(const std::string& path, int count = 1) { m_Entries[path].Count += count; }

    /// False when the path holds no reference.
    bool SubRef(const std::string& path)
    {
        const auto found = m_Entries.find(path);
        if (found == m_Entries.end()) {
            Log::Warning("[Trunel] Sub {0} Reference Error: {1} not in Cache!", m_Kind, path);
            return false;
        }
        Entry& entry = found->second;
        if (entry.Count <= 0) {
            Log::Warning(entry.Loaded ? "[Trunel] Sub {0} Reference Error: {1} Reference Count <= 0!"
                                      : "[Trunel] Sub {0} Reference Error: {1} Loading Reference Count <= 0!",
                         m_Kind, path);
            return false;
        }
        --entry.Count;
        // What is given back while the path loads again was held on the destroyed record before all else.
        if (!entry.Loaded && entry.Held > 0)
            --entry.Held;
        return true;
    }

    /// The references taken while the path was loading stay with it, and so do those held on a destroyed record.
    void LoadSuccess(const std::string& path, Pooled<Record> record)
    {
        if (!CheckNotLoaded(path, "Success"))
            return;
        Entry& entry = m_Entries[path];
        entry.Loaded = std::move(record);
        entry.Destroyed = nullptr;
        entry.Held = 0;
    }

    /// After the references of those who waited have been given back: whoever still holds a destroyed record keeps
    /// it, with their references, and otherwise the path is forgotten.
    void LoadFailure(const std::string& path)
    {
        const auto found = m_Entries.find(path);
        if (found == m_Entries.end())
            return;
        Entry& entry = found->second;
        if (!entry.Destroyed || entry.Count <= 0) {
            m_Entries.erase(found);
            return;
        }
        entry.Loaded = std::move(entry.Destroyed);
        entry.Held = 0;
    }

    /// The references that were taken while the path was loading.
    int GetWaitingCount(const std::string& path) const
    {
        const Entry* entry = Find(path);
        return entry ? entry->Count - entry->Held : 0;
    }

    /// Whether a load of the path can have had that outcome.
    bool CheckNotLoaded(const std::string& path, std::string_view outcome) const
    {
        if (!FindLoaded(path))
            return true;
        Log::Error("[Trunel] Add {0} {1} Reference Error: {2} already in Cache!", outcome, m_Kind, path);
        return false;
    }

    void Forget(const std::string& path) { m_Entries.erase(path); }

    /// Turns a loaded path whose record has been destroyed back into one that is loading. The references it has are
    /// held on the old record.
    void Reopen(const std::string& path)
    {
        const auto found = m_Entries.find(path);
        if (found == m_Entries.end() || !found->second.Loaded)
            return;
        Entry& entry = found->second;
        entry.Destroyed = std::move(entry.Loaded);
        entry.Held = entry.Count;
    }

    /// Takes a loaded path out of the table. Null when it is not loaded, or is still referenced.
    Pooled<Record> Unload(const std::string& path, bool evenIfReferenced = false)
    {
        const Entry* entry = Find(path);
        if (!entry || !entry->Loaded) {
            Log::Warning("[Trunel] Unload {0} Reference Error: {1} not in Cache!", m_Kind, path);
            return nullptr;
        }
        if (entry->Count > 0 && !evenIfReferenced) {
            Log::Error("[Trunel] Unload {0} Reference Error: {1} Reference Count {2} > 0!", m_Kind, path, entry->Count);
            return nullptr;
        }
        return std::move(m_Entries.extract(path).mapped().Loaded);
    }

private:
    std::string_view m_Kind;
    StringMap<Entry> m_Entries;
};

} // namespace Trunel
