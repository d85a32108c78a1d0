#include "platform/lua/Boundary.h"

#include "platform/base/Strings.h"

#include <filesystem>

namespace Trunel::Lua {
namespace {

/// "filesystem error: status: File name too long [path]", with each path quoted in short. The message is made again
/// from the error's parts, since a path may hold anything, brackets included: the reason as the error was made, then
/// the paths that the whole text quotes after it, each in its place.
std::string DescribeFileSystemError(const std::filesystem::filesystem_error& error)
{
    const std::string_view text = error.what();
    std::string message = "filesystem error: " + std::string(error.std::system_error::what());
    if (!text.starts_with(message))
        return Strings::Excerpt(text);
    std::size_t end = message.size();
    for (const std::filesystem::path* path : {&error.path1(), &error.path2()}) {
        const std::string quoted = " [" + path->native() + "]";
        if (text.substr(end, quoted.size()) != quoted)
            break;
        message += " [" + Strings::Excerpt(path->native()) + "]";
        end += quoted.size();
    }
    // Worded otherwise, it is quoted as any long text is.
    return end == text.size() ? message : Strings::Excerpt(text);
}

} // namespace

std::string DescribeException(const std::exception& error)
{
    if (dynamic_cast<const std::bad_alloc*>(&error))
        return "not enough memory";
    if (const auto* fileSystemError = dynamic_cast<const std::filesystem::filesystem_error*>(&error))
        return DescribeFileSystemError(*fileSystemError);
    return error.what();
}

} // namespace Trunel::Lua
