#pragma once

#include <filesystem>
#include <stdexcept>

namespace Trunel::Pack {

/// Something is wrong with a file. The message begins with its path.
class PackError : public std::runtime_error {
public:
    PackError(const std::filesystem::path& file, const std::string& problem)
        : std::runtime_error(file.native() + ": " + problem)
    {
    }
};

/// Returns what `work` returns. What it throws is blamed on the file, unless it already names one.
template <class Work>
decltype(auto) WorkOn(const std::filesystem::path& file, Work&& work)
{
    try {
        return work();
    } catch (const PackError&) {
        throw;
    } catch (const std::exception& error) {
        throw PackError(file, error.what());
    }
}

} // namespace Trunel::Pack
