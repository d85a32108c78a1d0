/*
 * Cuts path texts, copies and deletes whole files and folders, and packs named contents into one
 * block of bytes. The path functions work on the text alone and do not look at the disk. Folder
 * deletion empties from the inside out through RemoveContents, which removes links found on the
 * way without following them. A pack alternates name and content fields: WritePackField lays each
 * one out, and SplitFiles reads them back in the same order through ReadPackField.
 */
#include "kernel/file/FileUtil.h"

#include "kernel/log/Log.h"
#include "platform/base/ByteReader.h"
#include "platform/base/ByteWriter.h"
#include "platform/base/File.h"

namespace Trunel {
namespace {

namespace fs = std::filesystem;

/// "link/" names what the link points to; "link" names the link.
fs::path WithoutTrailingSlash(const std::string& path)
{
    // "a/b//" becomes "a/b". A text of slashes alone is kept, so "/" does not turn into an empty
    // path.
    const std::size_t last = path.find_last_not_of('/');
    return last == std::string::npos ? path : path.substr(0, last + 1);
}

bool RemoveUnlessFolder(const fs::path& path)
{
    // symlink_status looks at the link itself, so a link to a folder is removed like a file. A
    // missing path gives false, because fs::remove reports whether it removed something.
    return !fs::is_directory(fs::symlink_status(path)) && fs::remove(path);
}

/// Here it is the folder's permission, not the file's, that stands in the way of a deletion.
void RemoveContents(const fs::path& folder)
{
    std::error_code notOurs;
    // A failure is ignored here, since the folder may be usable anyway; if it is not, the listing
    // or a removal below throws.
    fs::permissions(folder, fs::perms::owner_all, fs::perm_options::add, notOurs);
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
        // Contents go first, because fs::remove deletes a folder only when it is empty.
        if (fs::is_directory(entry.symlink_status()))
            RemoveContents(entry.path());
        fs::remove(entry.path());
    }
}

// The name "ab" takes 8 bytes: a zero, the 32-bit length 2, another zero and the two letters.
// ReadPackField must be changed together with this.
void WritePackField(ByteWriter& writer, ByteSpan bytes)
{
    writer.WriteByte(0);
    writer.WriteCount(bytes.size());
    writer.WriteByte(0);
    writer.WriteBytes(bytes);
}

// An empty result means a wrong marker, while a field of length zero gives an empty span. The span
// points into the pack's own bytes and is valid only as long as they are.
std::optional<ByteSpan> ReadPackField(ByteReader& reader)
{
    if (reader.ReadByte() != 0)
        return std::nullopt;
    const std::int32_t length = reader.ReadInt32();
    if (reader.ReadByte() != 0)
        return std::nullopt;
    return reader.ReadBytes(reader.CheckCount(length));
}

} // namespace

std::string FileUtil::ClipResourcesPath(std::string_view assetPath)
{
    constexpr std::string_view Prefix = "Assets/Resources/";
    // "Assets/Resources/UI/a.png" gives "UI/a.png"; a path that starts otherwise comes back whole.
    return std::string(assetPath.substr(assetPath.starts_with(Prefix) ? Prefix.size() : 0));
}

std::vector<std::string> FileUtil::SplitDirectoryPath(std::string_view filePath, bool isExceptFileName)
{
    std::vector<std::string> pieces = Strings::Split(filePath, '/');
    // "a/b/c.txt" then gives "a" and "b".
    if (isExceptFileName)
        pieces.pop_back();
    return pieces;
}

std::string FileUtil::SplitLeftPath(std::string_view filePath)
{
    // Without a slash there is no folder part, so the result is empty and not the whole text. "/a"
    // gives an empty text too.
    const std::size_t slash = filePath.rfind('/');
    return std::string(filePath.substr(0, slash == std::string_view::npos ? 0 : slash));
}

std::string FileUtil::SplitRightPath(std::string_view filePath)
{
    // Without a slash rfind gives npos, and npos + 1 wraps to 0, so the whole text is returned.
    return std::string(filePath.substr(filePath.rfind('/') + 1));
}

std::string FileUtil::SplitFileName(std::string_view fileName)
{
    // Expects a bare file name: "a.tar.gz" gives "a", but "v1.2/a.txt" would give "v1".
    // SplitFileExtend cuts at the same dot and gives "tar.gz" for the first.
    return std::string(fileName.substr(0, fileName.find('.')));
}

std::string FileUtil::SplitFileExtend(std::string_view fileName)
{
    const std::size_t dot = fileName.find('.');
    return std::string(dot == std::string_view::npos ? "" : fileName.substr(dot + 1));
}

bool FileUtil::CopyDirectory(const std::string& srcDirPath, const std::string& destDirPath)
{
    if (!fs::is_directory(srcDirPath)) {
        Log::Warning("[Trunel] FileUtil.CopyDirectory Error! Src Directory {0} Not Found!", srcDirPath);
        return false;
    }
    // Listed before anything is made, since the destination may lie inside the source.
    const std::vector<fs::directory_entry> entries(fs::recursive_directory_iterator(srcDirPath), {});
    fs::create_directories(destDirPath);
    for (const fs::directory_entry& entry : entries) {
        // Copying "src" to "dst" sends "src/b/c.txt" to "dst/b/c.txt". The listing names a folder
        // before its contents, so the target's folder is there in time. Files that only the
        // destination has are kept.
        const fs::path target = destDirPath / entry.path().lexically_relative(srcDirPath);
        if (entry.is_directory())
            fs::create_directories(target);
        else
            fs::copy_file(entry.path(), target, fs::copy_options::overwrite_existing);
    }
    return true;
}

bool FileUtil::ForceDeleteDirectory(const std::string& dirPath)
{
    // With the slash left on, is_symlink would see the folder behind a link, and the sibling of
    // "a/b/" would be sought as "a/b/.meta" instead of "a/b.meta".
    const fs::path folder = WithoutTrailingSlash(dirPath);
    if (!fs::is_directory(folder))
        return false;
    // The check above follows links, so a link to a folder gets this far; its target's contents
    // must stay.
    if (!fs::is_symlink(folder))
        RemoveContents(folder);
    fs::remove(folder);
    RemoveUnlessFolder(TextUtil::Format("{0}.meta", folder.native()));
    return true;
}

bool FileUtil::ForceDeleteFile(const std::string& filePath)
{
    // Two statements on purpose: inside a single || expression, a removed file would leave its
    // sibling behind.
    const bool hadFile = RemoveUnlessFolder(filePath);
    const bool hadSibling = RemoveUnlessFolder(TextUtil::Format("{0}.meta", filePath));
    return hadFile || hadSibling;
}

bool FileUtil::ClearDirectory(const std::string& dirPath)
{
    if (!fs::is_directory(dirPath))
        return false;
    RemoveContents(dirPath);
    return true;
}

Bytes FileUtil::ReadFile(const std::string& filePath)
{
    return File::ReadAll(filePath);
}

void FileUtil::WriteFile(const std::string& filePath, ByteSpan data)
{
    File::WriteAll(filePath, data);
}

void FileUtil::MakeSureDirectoryByFilePath(const std::string& filePath)
{
    // A bare file name has no folder to make, and create_directories would fail on an empty path.
    if (const std::string folder = SplitLeftPath(filePath); !folder.empty())
        fs::create_directories(folder);
}

// The map keeps the paths unique but not the names, which must differ as well, because SplitFiles
// refuses a repeated one.
Bytes FileUtil::CombineFiles(const std::map<std::string, std::string>& filePath2Name)
{
    ByteWriter writer;
    for (const auto& [filePath, name] : filePath2Name) {
        WritePackField(writer, AsBytes(name));
        WritePackField(writer, ReadFile(filePath));
    }
    return writer.Finish();
}

Bytes FileUtil::CombineEntries(const FilePack& entries)
{
    ByteWriter writer;
    for (const auto& [name, data] : entries) {
        WritePackField(writer, AsBytes(name));
        WritePackField(writer, data);
    }
    return writer.Finish();
}

FilePack FileUtil::SplitFiles(ByteSpan datas)
{
    FilePack entries;
    for (ByteReader reader(datas); !reader.AtEnd();) {
        const std::optional<ByteSpan> name = ReadPackField(reader);
        const std::optional<ByteSpan> data = name ? ReadPackField(reader) : std::nullopt;
        // A wrong marker in either field ends the loop, and the entries read so far are returned.
        // A name without its content is dropped.
        if (!data)
            break;
        // Copied, so that the pack can go and each entry can be dropped by itself.
        if (!entries.emplace(AsText(*name), Bytes::Copy(*data)).second)
            throw FormatError(TextUtil::Format("The file pack holds \"{0}\" twice.", Strings::Excerpt(AsText(*name))));
    }
    return entries;
}

NullableString FileUtil::GetSavedDirectoryPath()
{
    Log::Fatal("[Trunel] GetSavedDirectoryPath Can Be Use Only in Editor!");
    return std::nullopt;
}

NullableString FileUtil::CreateSavedDirectory(std::string_view)
{
    Log::Fatal("[Trunel] CreateSavedDirectory Can Be Use Only in Editor!");
    return std::nullopt;
}

} // namespace Trunel
