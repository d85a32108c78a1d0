#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>

namespace Trunel {

/// Lets a callback outlive its target. The target holds a Lifetime and hands out callbacks made by Bind; once the
/// lifetime has ended, by End or by destruction, those do nothing. Callbacks bound after End belong to the next life.
///
/// A bound callback may travel through other threads, but is called on the thread that owns the target.
class Lifetime {
public:
    /// Tells whether the life it was taken from still goes on.
    class Watcher {
    public:
        Watcher() = default;
        bool IsAlive() const { return m_Current && *m_Current == m_Life; }

    private:
        friend class Lifetime;
        explicit Watcher(std::shared_ptr<const std::uint64_t> current)
            : m_Current(std::move(current)), m_Life(*m_Current)
        {
        }

        std::shared_ptr<const std::uint64_t> m_Current;
        std::uint64_t m_Life = 0;
    };

    Lifetime() = default;
    ~Lifetime() { End(); }

    // A lifetime belongs to one object at one address: a copy starts its own, and being overwritten ends it.
    Lifetime(const Lifetime&) noexcept {}
    Lifetime& operator=(const Lifetime& other) noexcept
    {
        if (this != &other)
            End();
        return *this;
    }

    void End()
    {
        if (m_Life)
            ++*m_Life;
    }

    Watcher Watch() const
    {
        if (!m_Life)
            m_Life = std::make_shared<std::uint64_t>(0);
        return Watcher(m_Life);
    }

    template <class Function>
    auto Bind(Function function) const
    {
        return [watcher = Watch(), function = std::move(function)](auto&&... arguments) mutable {
            if (watcher.IsAlive())
                function(std::forward<decltype(arguments)>(arguments)...);
        };
    }

    template <class Target, class Method>
    auto Bind(Target* target, Method method) const
    {
        return Bind(std::bind_front(method, target));
    }

private:
    // Counts lives rather than flagging one, so that a pooled object allocates once however often it is reused.
    mutable std::shared_ptr<std::uint64_t> m_Life;
};

} // namespace Trunel
