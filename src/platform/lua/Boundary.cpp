#include "platform/lua/Boundary.h"

#include "platform/base/Strings.h"

#include <filesystem>

namespace Trunel::Lua {
namespace {

/// "filesystem error: status: File name too long [path]", with each path quoted in short.
std::string DescribeFileSystemError(const std::filesystem::filesystem_error& error)
{
    std::string_view text = error.what();
    std::string paths;
    for (const std::filesystem::path* path : {&error.path2(), &error.path1()}) {
        const std::string quoted = " [" + path->native() + "]";
        if (text.ends_with(quoted)) {
            text.remove_suffix(quoted.size());
            paths.insert(0, " [" + Strings::Excerpt(path->native()) + "]");
        }
    }
    return std::string(text) + paths;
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
