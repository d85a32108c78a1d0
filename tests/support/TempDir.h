#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace Trunel::Testing {

/// A fresh folder that goes with the object.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& Path() const { return m_Path; }
    std::filesystem::path operator/(std::string_view relativePath) const { return m_Path / relativePath; }

    /// Creates the folders on the way.
    void Write(std::string_view relativePath, std::string_view content) const;
    std::string Read(std::string_view relativePath) const;
    bool Exists(std::string_view relativePath) const { return std::filesystem::exists(*this / relativePath); }

private:
    std::filesystem::path m_Path;
};

} // namespace Trunel::Testing
