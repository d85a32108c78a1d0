/*
 * Reads and writes signed archives. Read verifies the signature before it parses the content, then
 * slices the files out of the same storage. Write builds the content first, since the signature in
 * front covers all of it. The two follow the same order of fields, so a change to one has to be
 * made in the other.
 */
#include "platform/engine/asset/ArchiveFile.h"

#include "platform/base/ByteReader.h"
#include "platform/base/ByteWriter.h"

namespace Trunel::Engine {
namespace {

constexpr std::string_view ArchiveMagic = "TRAR";
constexpr std::int32_t ArchiveVersion = 1;

Bytes GetVerifiedContent(const Bytes& bytes, const Crypto::PublicKey& key)
{
    // Checked first, since the slice length below would wrap around for fewer bytes.
    if (bytes.size() < Crypto::SignatureSize)
        throw FormatError("The archive has no signature.");
    Bytes content = bytes.Slice(Crypto::SignatureSize, bytes.size() - Crypto::SignatureSize);
    if (!key.Verify(content, bytes.Slice(0, Crypto::SignatureSize)))
        throw FormatError("The archive is damaged, or was not signed for this app.");
    return content;
}

} // namespace

ArchiveFile ArchiveFile::Read(const Bytes& bytes, const Crypto::PublicKey& key)
{
    const Bytes content = GetVerifiedContent(bytes, key);
    ByteReader reader(content);
    if (AsText(reader.ReadBytes(ArchiveMagic.size())) != ArchiveMagic || reader.ReadInt32() != ArchiveVersion)
        throw FormatError("Not an archive of a version that this app reads.");

    ArchiveFile archive;
    for (std::size_t left = reader.ReadCount(); left > 0; --left) {
        const std::string_view path = AsText(reader.ReadBlock());
        const std::size_t size = reader.ReadBlock().size();
        // ReadBlock has just moved past the file, so its start lies size bytes back: a 10-byte
        // file that ends at 50 is Slice(40, 10).
        archive.Files.emplace(path, content.Slice(reader.Position() - size, size));
    }
    return archive;
}

Bytes ArchiveFile::Write(const Crypto::SigningKey& key) const
{
    ByteWriter writer;
    writer.WriteBytes(AsBytes(ArchiveMagic));
    writer.WriteInt32(ArchiveVersion);
    writer.WriteCount(Files.size());
    for (const auto& [path, file] : Files) {
        writer.WriteBlock(AsBytes(path));
        writer.WriteBlock(file);
    }
    const Bytes content = writer.Finish();

    // The writer is used again, which counts on Finish having left it empty.
    writer.WriteBytes(key.Sign(content));
    writer.WriteBytes(content);
    return writer.Finish();
}

} // namespace Trunel::Engine
