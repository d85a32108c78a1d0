#pragma once

#include "platform/base/Bytes.h"

#include <filesystem>

namespace Trunel {

/// An open file. It has no position and no buffer of its own: what Write has returned from is with the system.
/// Every failure throws std::system_error, naming the file.
class File {
public:
    enum class Mode {
        Read,
        /// Creates a missing file, and leaves an existing one as it is.
        ReadWrite,
        /// Creates a missing file, and empties an existing one.
        Overwrite,
    };

    File(std::filesystem::path path, Mode mode);
    ~File();
    File(const File&) = delete;
    File& operator=(const File&) = delete;

    std::int64_t Size() const;
    /// Fills `buffer`, unless the file ends first. Returns how much was read.
    std::size_t Read(std::int64_t offset, std::span<std::uint8_t> buffer) const;
    /// Fewer bytes than the file's size promised are an error.
    Bytes ReadAll() const;
    void Write(std::int64_t offset, ByteSpan bytes);
    void Truncate();
    /// Returns once the content would survive a power cut.
    void Sync();

    static Bytes ReadAll(const std::filesystem::path& path) { return File(path, Mode::Read).ReadAll(); }
    static void WriteAll(const std::filesystem::path& path, ByteSpan bytes);
    /// Like WriteAll, but the file holds all of its old content or all of the new at every moment, and the new
    /// content is on disk when the call returns. A process that dies on the way may leave the new content beside
    /// the file, under its name and TemporarySuffix.
    static void ReplaceAtomically(const std::filesystem::path& path, ByteSpan bytes);
    static constexpr std::string_view TemporarySuffix = ".tmp";

private:
    [[noreturn]] void Fail(const char* action) const;

    std::filesystem::path m_Path;
    int m_Descriptor = -1;
};

/// Whether `path`, appended to a directory, stays inside it: it has no ".." step and no NUL.
bool StaysInsideDirectory(std::string_view path);

} // namespace Trunel
