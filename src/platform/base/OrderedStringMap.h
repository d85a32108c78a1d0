#pragma once

#include <bit>
#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Trunel {

/// A map by text that keeps its entries in the order of their arrival, never moves them and never removes one.
/// Its index is one flat array, so it stays quick at sizes where a StringMap spends its time waiting for memory.
template <class T>
class OrderedStringMap {
public:
    using Entry = std::pair<std::string, T>;

    const std::deque<Entry>& GetEntries() const { return m_Entries; }

    /// Null when there is no such key.
    const T* Find(std::string_view key) const
    {
        const std::uint32_t number = m_Slots.empty() ? 0 : m_Slots[FindSlot(key, Hash(key))].Number;
        return number == 0 ? nullptr : &m_Entries[number - 1].second;
    }

    /// The key's value, and whether that has just been made.
    std::pair<T&, bool> FindOrAdd(std::string_view key)
    {
        Reserve(m_Entries.size() + 1);
        const std::uint32_t hash = Hash(key);
        Slot& slot = m_Slots[FindSlot(key, hash)];
        const bool isNew = slot.Number == 0;
        if (isNew) {
            m_Entries.emplace_back(key, T());
            slot = {hash, static_cast<std::uint32_t>(m_Entries.size())};
        }
        return {m_Entries[slot.Number - 1].second, isNew};
    }

    T& operator[](std::string_view key) { return FindOrAdd(key).first; }

    void Reserve(std::size_t count)
    {
        // At most half full, so that every search soon meets a free slot.
        if (count * 2 <= m_Slots.size())
            return;
        for (const Slot& slot : std::exchange(m_Slots, std::vector<Slot>(std::bit_ceil(count * 2)))) {
            if (slot.Number != 0)
                m_Slots[FindSlot(m_Entries[slot.Number - 1].first, slot.Hash)] = slot;
        }
    }

private:
    struct Slot {
        std::uint32_t Hash = 0;
        /// Of the entry, from 1. A free slot has 0.
        std::uint32_t Number = 0;
    };

    static std::uint32_t Hash(std::string_view key)
    {
        return static_cast<std::uint32_t>(std::hash<std::string_view>{}(key));
    }

    /// The key's slot, or the free one where it belongs.
    std::size_t FindSlot(std::string_view key, std::uint32_t hash) const
    {
        const std::size_t mask = m_Slots.size() - 1;
        for (std::size_t index = hash & mask;; index = (index + 1) & mask) {
            const Slot& slot = m_Slots[index];
            if (slot.Number == 0 || (slot.Hash == hash && m_Entries[slot.Number - 1].first == key))
                return index;
        }
    }

    std::deque<Entry> m_Entries;
    std::vector<Slot> m_Slots;
};

} // namespace Trunel
