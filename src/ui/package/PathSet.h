#pragma once

#include <algorithm>
#include <string>
#include <vector>

namespace Trunel {

/// A handful of descriptor paths, each once, in the order in which they were added.
class PathSet {
public:
    /// Returns whether the path is new.
    bool Add(const std::string& path)
    {
        if (Contains(path))
            return false;
        m_Paths.push_back(path);
        return true;
    }
    /// Returns whether the path was there.
    bool Remove(const std::string& path) { return std::erase(m_Paths, path) > 0; }
    bool Contains(const std::string& path) const { return std::ranges::find(m_Paths, path) != m_Paths.end(); }
    bool IsEmpty() const { return m_Paths.empty(); }

    auto begin() const { return m_Paths.begin(); }
    auto end() const { return m_Paths.end(); }

private:
    std::vector<std::string> m_Paths;
};

} // namespace Trunel
