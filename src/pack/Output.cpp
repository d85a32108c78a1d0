/*
 * Puts the finished app and CDN trees on disk as a pair. Commit first writes both in full to a
 * work folder, and only then swaps them with the old ones by renaming, so a failure while writing
 * leaves the old folders where they were. A failure during the swap is undone by Renames.
 */
#include "pack/Output.h"

#include "pack/PackError.h"
#include "platform/base/File.h"
#include "platform/base/ScopeExit.h"

#include <ranges>

namespace Trunel::Pack {
namespace {

/// Renames that are all undone unless Keep is reached.
class Renames {
public:
    Renames() = default;
    Renames(const Renames&) = delete;
    Renames& operator=(const Renames&) = delete;

    ~Renames()
    {
        std::error_code ignored;
        // Backwards, because a new folder has to move out of the way before the old one can return
        // to its place.
        for (const auto& [from, to] : m_Done | std::views::reverse)
            std::filesystem::rename(to, from, ignored);
    }

    void Rename(const std::filesystem::path& from, const std::filesystem::path& to)
    {
        std::filesystem::rename(from, to);
        // Recorded only once the rename has succeeded, so the destructor does not try to undo one
        // that never happened.
        m_Done.emplace_back(from, to);
    }

    void Keep() { m_Done.clear(); }

private:
    std::vector<std::pair<std::filesystem::path, std::filesystem::path>> m_Done;
};

void WriteTree(const std::filesystem::path& folder, const FileTree& files)
{
    for (const auto& [path, content] : files) {
        const std::filesystem::path file = folder / path;
        std::filesystem::create_directories(file.parent_path());
        File::WriteAll(file, content);
    }
}

} // namespace

void Output::Commit(const std::filesystem::path& outDir) const
{
    const std::filesystem::path workDir = outDir / ".packing";
    const ScopeExit cleanUp([&] {
        std::error_code ignored;
        std::filesystem::remove_all(workDir, ignored);
    });

    WorkOn(outDir, [&] {
        // An interrupted run may have left its work folder behind.
        std::filesystem::remove_all(workDir);
        WriteTree(workDir / "new" / AppFolder, App);
        WriteTree(workDir / "new" / CdnFolder, Cdn);
        std::filesystem::create_directory(workDir / "old");

        // This is destroyed before cleanUp runs, so after a failure the old folders are back in
        // place before the work folder is deleted.
        Renames renames;
        for (const std::string_view folder : {CdnFolder, AppFolder}) {
            // On a first run there is no old folder to set aside.
            if (std::filesystem::exists(outDir / folder))
                renames.Rename(outDir / folder, workDir / "old" / folder);
            renames.Rename(workDir / "new" / folder, outDir / folder);
        }
        renames.Keep();
    });
}

} // namespace Trunel::Pack
