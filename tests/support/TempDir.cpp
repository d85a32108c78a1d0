/*
 * Makes a uniquely named folder under the system's temporary directory, reads and writes files in
 * it by relative path, and removes it with its content.
 */
#include "support/TempDir.h"

#include "platform/base/File.h"

#include <cstdlib>

namespace Trunel::Testing {

TempDir::TempDir()
{
    // mkdtemp replaces the six X in place, so the path has to be a writable string.
    std::string path = std::filesystem::canonical(std::filesystem::temp_directory_path()) / "trunel-XXXXXX";
    if (!mkdtemp(path.data()))
        throw std::system_error(errno, std::generic_category(), path);
    m_Path = path;
}

TempDir::~TempDir()
{
    // A destructor must not throw, so a failed removal is dropped.
    std::error_code ignored;
    std::filesystem::remove_all(m_Path, ignored);
}

void TempDir::Write(std::string_view relativePath, std::string_view content) const
{
    const std::filesystem::path path = *this / relativePath;
    std::filesystem::create_directories(path.parent_path());
    File::WriteAll(path, AsBytes(content));
}

std::string TempDir::Read(std::string_view relativePath) const
{
    return std::string(File::ReadAll(*this / relativePath).Text());
}

} // namespace Trunel::Testing
