/*
 * Wraps a POSIX descriptor that is opened by the constructor and closed by the destructor. Reads
 * and writes carry their own offsets, so they neither use nor move a file position. Calls wrapped
 * in RetryInterrupted are repeated when a signal interrupts them, and failures pass through Fail,
 * which turns errno into a std::system_error.
 */
#include "platform/base/File.h"

#include "platform/base/Strings.h"

#include <fmt/format.h>

#include <cerrno>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Trunel {
namespace {

int OpenFlags(File::Mode mode)
{
    switch (mode) {
    case File::Mode::ReadWrite: return O_RDWR | O_CREAT;
    case File::Mode::Overwrite: return O_WRONLY | O_CREAT | O_TRUNC;
    default: return O_RDONLY;
    }
}

template <class Call>
auto RetryInterrupted(Call call)
{
    auto result = call();
    while (result < 0 && errno == EINTR)
        result = call();
    return result;
}

} // namespace

File::File(std::filesystem::path path, Mode mode) : m_Path(std::move(path))
{
    m_Descriptor = RetryInterrupted([&] { return open(m_Path.c_str(), OpenFlags(mode) | O_CLOEXEC, 0666); });
    if (m_Descriptor < 0)
        Fail("open");
}

File::~File()
{
    close(m_Descriptor);
}

std::int64_t File::Size() const
{
    struct stat status{};
    if (fstat(m_Descriptor, &status) < 0)
        Fail("measure");
    return status.st_size;
}

std::size_t File::Read(std::int64_t offset, std::span<std::uint8_t> buffer) const
{
    std::size_t total = 0;
    // A single pread may return less than was asked for. The total falls short only at the end of
    // the file: 10 bytes read into a buffer of 16 return 10.
    while (total < buffer.size()) {
        const ssize_t count = RetryInterrupted([&] {
            return pread(m_Descriptor, &buffer[total], buffer.size() - total, offset + static_cast<off_t>(total));
        });
        if (count < 0)
            Fail("read");
        if (count == 0)
            break;
        total += count;
    }
    return total;
}

Bytes File::ReadAll() const
{
    ByteBuffer buffer(Size());
    // The file may have shrunk since it was measured. No call has failed then, so errno is set by
    // hand for Fail to report.
    if (Read(0, buffer) < buffer.size()) {
        errno = EIO;
        Fail("read all of");
    }
    return Bytes(std::move(buffer));
}

void File::Write(std::int64_t offset, ByteSpan bytes)
{
    while (!bytes.empty()) {
        const ssize_t count =
            RetryInterrupted([&] { return pwrite(m_Descriptor, bytes.data(), bytes.size(), offset); });
        if (count < 0)
            Fail("write");
        offset += count;
        bytes = bytes.subspan(count);
    }
}

void File::Truncate()
{
    if (RetryInterrupted([&] { return ftruncate(m_Descriptor, 0); }) < 0)
        Fail("truncate");
}

void File::Sync()
{
    if (RetryInterrupted([&] { return fsync(m_Descriptor); }) < 0)
        Fail("sync");
}

void File::WriteAll(const std::filesystem::path& path, ByteSpan bytes)
{
    File(path, Mode::Overwrite).Write(0, bytes);
}

void File::ReplaceAtomically(const std::filesystem::path& path, ByteSpan bytes)
{
    // Lies in the same folder as the target, so the rename stays within one file system.
    const std::filesystem::path temporary = path.native() + std::string(TemporarySuffix);
    try {
        File file(temporary, Mode::Overwrite);
        file.Write(0, bytes);
        // Has to come before the rename, or a crash could leave the final name on content that
        // never reached the disk.
        file.Sync();
        std::filesystem::rename(temporary, path);
    } catch (const std::system_error&) {
        unlink(temporary.c_str());
        throw;
    }
    // The rename is an entry of the folder, and is durable only once the folder is.
    File(std::filesystem::absolute(path).parent_path(), Mode::Read).Sync();
}

void File::Fail(const char* action) const
{
    // Saved first, since building the message may change errno.
    const int error = errno;
    throw std::system_error(error, std::generic_category(),
                            fmt::format("Cannot {} {}", action, Strings::Excerpt(m_Path.native())));
}

bool StaysInsideDirectory(std::string_view path)
{
    // Listings turn backslashes into slashes, so they count as separators too.
    const std::vector<std::string> steps = Strings::Split(Strings::Replace(path, '\\', '/'), '/');
    // Compares whole steps: "a/../b" and "a\..\b" are refused, while "a..b/c" passes.
    return path.find('\0') == std::string_view::npos && std::ranges::find(steps, "..") == steps.end();
}

} // namespace Trunel
