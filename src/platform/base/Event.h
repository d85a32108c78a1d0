#pragma once

#include "platform/base/Lifetime.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace Trunel {

/// A list of handlers, called in the order in which they were added. Belongs to one thread.
///
/// A handler may do anything: one that is added during a raise is first called by the next raise, one that is removed
/// is not called any more, and destroying the event ends the raise. Raising allocates nothing.
template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    Event() = default;
    ~Event() { Clear(); }
    Event(Event&&) noexcept = default;
    Event& operator=(Event&& other) noexcept
    {
        Clear();
        m_Entries = std::move(other.m_Entries);
        return *this;
    }

    /// `key` is whatever identifies the handler to Remove.
    void Add(Handler handler, const void* key = nullptr) { Append({std::move(handler), key, std::nullopt}); }

    /// The handler goes when the lifetime ends, or by Remove(&lifetime).
    void Add(const Lifetime& lifetime, Handler handler) { Append({std::move(handler), &lifetime, lifetime.Watch()}); }

    /// Removes the handler last added under `key`. Returns whether there was one.
    bool Remove(const void* key)
    {
        Entries entries = CopyLiveEntries();
        const auto found = std::find_if(entries.rbegin(), entries.rend(), [&](auto& e) { return e->Key == key; });
        if (found == entries.rend())
            return false;
        (*found)->IsRemoved = true;
        entries.erase(std::next(found).base());
        m_Entries = std::make_shared<const Entries>(std::move(entries));
        return true;
    }

    void Clear()
    {
        if (const auto entries = std::exchange(m_Entries, nullptr)) {
            for (const auto& entry : *entries)
                entry->IsRemoved = true;
        }
    }

    bool HasHandlers() const { return m_Entries && std::ranges::any_of(*m_Entries, &Entry::IsLive); }

    /// What a handler throws passes to the caller, and the handlers behind it are not called.
    void Raise(Args... arguments) const
    {
        ForEachHandler([&](const Handler& handler) { handler(arguments...); });
    }

    /// A raise in which the caller makes each call itself, to catch what single handlers throw.
    template <class Call>
    void ForEachHandler(Call&& call) const
    {
        const auto entries = m_Entries;
        if (!entries)
            return;
        for (const auto& entry : *entries) {
            if (entry->IsLive())
                call(entry->Call);
        }
    }

private:
    struct Entry {
        Handler Call;
        const void* Key;
        std::optional<Lifetime::Watcher> Owner;
        bool IsRemoved = false;

        bool IsLive() const { return !IsRemoved && (!Owner || Owner->IsAlive()); }
    };
    using Entries = std::vector<std::shared_ptr<Entry>>;

    Entries CopyLiveEntries() const
    {
        Entries entries;
        if (m_Entries)
            std::ranges::copy_if(*m_Entries, std::back_inserter(entries), &Entry::IsLive);
        return entries;
    }

    void Append(Entry entry)
    {
        if (!entry.Call)
            return;
        Entries entries = CopyLiveEntries();
        entries.push_back(std::make_shared<Entry>(std::move(entry)));
        m_Entries = std::make_shared<const Entries>(std::move(entries));
    }

    // Replaced rather than changed, so that a raise walks a list that stands still.
    std::shared_ptr<const Entries> m_Entries;
};

} // namespace Trunel
