#pragma once

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Trunel {

/// A map by text that keeps its entries in the order of their arrival, never moves them and never removes one.
/// Its index is one flat array, and its keys are packed into blocks of their own, so it stays quick at sizes where a
/// StringMap spends its time waiting for memory.
template <class T>
class OrderedStringMap {
public:
    using Entry = std::pair<std::string_view, T>;

    OrderedStringMap() = default;
    OrderedStringMap(const OrderedStringMap& other) : m_Slots(other.m_Slots)
    {
        for (const auto& [key, value] : other.m_Entries)
            m_Entries.emplace_back(Store(key), value);
    }
    // The keys' blocks go along, so the views stay valid. What is left behind is empty.
    OrderedStringMap(OrderedStringMap&& other) noexcept
        : m_Entries(std::exchange(other.m_Entries, {})),
          m_Slots(std::exchange(other.m_Slots, {})),
          m_KeyBlocks(std::exchange(other.m_KeyBlocks, {})),
          m_NextKey(std::exchange(other.m_NextKey, nullptr)),
          m_KeySpaceLeft(std::exchange(other.m_KeySpaceLeft, 0))
    {
    }
    OrderedStringMap& operator=(OrderedStringMap other) noexcept
    {
        std::swap(m_Entries, other.m_Entries);
        std::swap(m_Slots, other.m_Slots);
        std::swap(m_KeyBlocks, other.m_KeyBlocks);
        std::swap(m_NextKey, other.m_NextKey);
        std::swap(m_KeySpaceLeft, other.m_KeySpaceLeft);
        return *this;
    }
    ~OrderedStringMap() = default;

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
            m_Entries.emplace_back(Store(key), T());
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
    static constexpr std::size_t KeyBlockSize = 16 * 1024;

    /// A copy of the key that lives as long as the map, and moves with it.
    std::string_view Store(std::string_view key)
    {
        if (key.size() > m_KeySpaceLeft) {
            const std::size_t size = std::max(KeyBlockSize, key.size());
            m_KeyBlocks.push_back(std::make_unique_for_overwrite<char[]>(size));
            m_NextKey = m_KeyBlocks.back().get();
            m_KeySpaceLeft = size;
        }
        if (!key.empty())
            std::memcpy(m_NextKey, key.data(), key.size());
        const std::string_view stored(m_NextKey, key.size());
        m_NextKey += key.size();
        m_KeySpaceLeft -= key.size();
        return stored;
    }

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
    std::vector<std::unique_ptr<char[]>> m_KeyBlocks;
    char* m_NextKey = nullptr;
    std::size_t m_KeySpaceLeft = 0;
};

} // namespace Trunel
