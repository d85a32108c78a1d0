// Writes the first inputs of the fuzz targets with the project's own writers, and copies the sample's documents:
//
//     fuzz_seeds OUT_DIR SAMPLE_RESOURCES_DIR
//
// Each target's seeds land in OUT_DIR/<target>/.

#include "fuzz/support/Settings.h"
#include "kernel/file/FileUtil.h"
#include "map2d/data/Map2DDataSerializer.h"
#include "mapslg/MapSlgData.h"
#include "pack/ContainerWriter.h"
#include "platform/base/ByteWriter.h"
#include "platform/base/File.h"
#include "platform/engine/asset/ArchiveFile.h"
#include "platform/engine/render/Image.h"
#include "platform/lua/Delegate.h"
#include "platform/uikit/package/Compiler.h"
#include "resource/manifest/ResListManifestParser.h"
#include "resource/source/LocalStreamAssetData.h"

#include <fmt/format.h>

#include <array>
#include <cstdio>
#include <exception>

namespace Trunel::Fuzzing {
namespace {

namespace fs = std::filesystem;
using namespace std::literals;

// Knows where seeds go and where the sample lies. The functions below each take it and write the
// seeds of a group of targets.
class Seeds {
public:
    Seeds(fs::path out, fs::path sample) : m_Out(std::move(out)), m_Sample(std::move(sample)) {}

    // The target's folder is made on demand, and one that exists already is no error.
    void Write(const std::string& target, const std::string& name, ByteSpan bytes) const
    {
        fs::create_directories(m_Out / target);
        File::WriteAll(m_Out / target / name, bytes);
    }
    void Write(const std::string& target, const std::string& name, std::string_view text) const
    {
        Write(target, name, AsBytes(text));
    }

    /// The sample's files that end so, after the byte `prefix` if there is one.
    void CopySample(const std::string& target, std::string_view ending,
                    std::optional<std::uint8_t> prefix = std::nullopt) const
    {
        // The search goes through subfolders but the output is flat: UI/Login.template would land
        // in document/Login.template.
        for (const auto& entry : fs::recursive_directory_iterator(m_Sample)) {
            if (!entry.path().string().ends_with(ending))
                continue;
            ByteWriter seed;
            if (prefix)
                seed.WriteByte(*prefix);
            seed.WriteBytes(File::ReadAll(entry.path()));
            Write(target, entry.path().filename().string(), seed.Finish());
        }
    }

    const fs::path& GetSample() const { return m_Sample; }

private:
    fs::path m_Out;
    fs::path m_Sample;
};

void WriteTextSeeds(const Seeds& seeds)
{
    seeds.CopySample("config", ".txt");
    seeds.CopySample("skeleton", ".skeleton");
    seeds.CopySample("scene", ".scene");
    // The byte in front is the extension's index, which ChooseDocumentExtension turns back into
    // the extension: a .material file gets a 1. Reordering the array therefore changes what
    // existing seeds mean.
    for (std::size_t choice = 0; choice < DocumentExtensions.size(); ++choice)
        seeds.CopySample("document", DocumentExtensions[choice], static_cast<std::uint8_t>(choice));

    LocalStreamAssetData list;
    list.AddAsset("Video/Intro.bytes");
    list.AddAsset("Lua/lua_<md5>.pack");
    seeds.Write("stream_asset_list", "two-assets", list.ToString());

    ResListManifestData manifest;
    manifest.AddPackage(1, "ui_<md5>");
    manifest.AddPackage(2, "shared_<md5>");
    const std::array<std::string, 1> dependencies{"shared_<md5>"};
    // The template sits in the first package and needs the second, so the seed holds both kinds of
    // relation.
    manifest.SetAssetRelatePackagePath("Assets/Resources/UI/Login.template", "ui_<md5>");
    manifest.SetAssetDependPackagePaths("Assets/Resources/UI/Login.template", dependencies);
    seeds.Write("manifest", "two-packages", ResListManifestParser::ToString(manifest));
}

// Writes the formats that wrap other bytes. Keys and names come from Settings.h, so the targets
// can open what is made here. In the socket frames, the literal breaks before "abc" because those
// letters are hex digits and would extend the escape, and the sv suffix keeps its zero bytes.
void WriteWrappedSeeds(const Seeds& seeds)
{
    // The second file is empty, so an entry of no length is among the seeds.
    seeds.Write("file_pack", "two-files",
                FileUtil::CombineEntries({{"a.lua", Bytes::Copy("return 1")}, {"b/c.txt", Bytes::Copy("")}}));

    // Both stages are kept: the ciphertext, and what its decryption yields with head and tail
    // still around the payload.
    const Bytes envelope = GetEnvelope().Encrypt(AsBytes("payload"));
    seeds.Write("envelope", "encrypted", envelope);
    seeds.Write("envelope", "decrypted", GetEnvelope().RequestDecryptor()->TransformFinalBlock(envelope));

    // Without encryption for the plain serializer, then with it for the encrypting one. The target
    // gives every input to both.
    seeds.Write("container", "plain", Pack::ContainerWriter(nullptr).Wrap(AsBytes("payload")));
    seeds.Write("container", "encrypted",
                Pack::ContainerWriter(GetEnvelopePointer()).Wrap(AsBytes("a payload of several slices")));

    Engine::ArchiveFile archive;
    archive.Files.emplace("Assets/Resources/a.txt", Bytes::Copy("text"));
    archive.Files.emplace("Assets/Resources/b.scene", Bytes::Copy(R"({ "Objects": [] })"));
    const Bytes signedArchive = archive.Write(Crypto::SigningKey::Generate());
    // The archive target signs its input itself, so the signature in front is cut off. That is why
    // a key generated on the spot will do.
    seeds.Write("archive", "two-files",
                signedArchive.Slice(Crypto::SignatureSize, signedArchive.size() - Crypto::SignatureSize));

    // With pages of 32 bytes, these 8 bytes fit in one, while the 55 bytes of the next script take
    // two. The name must be the one that the target decrypts with.
    seeds.Write("lua_chunk", "one-page", GetChunkCipher().Encrypt(ChunkName, AsBytes("return 1")));
    seeds.Write(
        "lua_chunk", "two-pages",
        GetChunkCipher().Encrypt(ChunkName, AsBytes("local t = {}\nfor i = 1, 10 do t[i] = i * i end\nreturn t")));

    // Heads of 2 bytes, arriving 4 bytes at a time: "abc", an empty frame, then "x".
    seeds.Write("socket_frames", "three-frames",
                "\x01\x03\x00\x03"
                "abc\x00\x00\x00\x01x"sv);
}

void WriteMapSeeds(const Seeds& seeds)
{
    Map2DData map2d;
    // 40 by 30 in steps of 10 gives the four by three of the seed's name. At 10 pixels a unit the
    // map is 4 by 3 units, which the centre (2, 1.5) and the floor's rectangle below must match.
    map2d.SetMapSize(40, 30, 10);
    map2d.SetPixelsPerUnit(10);
    map2d.SetCenterPos({2, 1.5F});
    map2d.AddBlockGridIdx(1);
    map2d.AddTransparentGridIdx(5);
    FloorSliceGrid slices;
    // Two slices side by side over the 4 by 3 floor: the points (1, 1.5) and (3, 1.5) are the
    // middles of its halves.
    slices.SetFloorSliceNum({2, 1});
    slices.SetFloorSliceData(0, {1, 1.5F});
    slices.SetFloorSliceData(1, {3, 1.5F});
    map2d.SetFloor({{0, 0}, {4, 3}}, std::move(slices));
    map2d.AddDecorateData({{1, 1}, {2, 2}});
    seeds.Write("map2d", "four-by-three", WriteMap2DData(map2d));

    MapSlgData mapslg;
    // 160 pixels at 10 a unit make 16 units a side, hence the centre at 8 and the floor from 0 to
    // 16. Floor slices of 80 pixels go twice into each side.
    mapslg.SetMapSize(160, 160, 10);
    mapslg.SetPixelsPerUnit(10);
    mapslg.SetCenterPos(Vector2(8));
    mapslg.SetFloorSliceSize(80);
    mapslg.SetFloorRect({Vector2(0), Vector2(16)});
    // The second level halves the grid and doubles the other sizes: 4, {2, 2}, 8 and then 8, {1,
    // 1}, 16.
    for (int lod = 0; lod < 2; ++lod)
        mapslg.AddLod(4 + 4 * lod, {2 >> lod, 2 >> lod}, 8 << lod, 1);
    seeds.Write("mapslg", "two-levels", WriteMapSlgData(mapslg));
}

/// Eight samples of 16 bits, in one channel.
Bytes MakeWav()
{
    ByteWriter file;
    const auto tag = [&](std::string_view text) { file.WriteBytes(AsBytes(text)); };
    tag("RIFF");
    // The size of all that follows this field: 4 bytes of "WAVE", 24 of the format chunk, 8 of the
    // data chunk's head, and 16 of samples.
    file.WriteInt32(36 + 16);
    // The space belongs to the chunk's name of four characters. The 16-bit fields after it are
    // written in pairs, the first in the low half: 2 | (16 << 16) is 2 bytes and 16 bits a sample.
    // The rate of 16000 bytes is 8000 samples of 2 bytes.
    tag("WAVEfmt ");
    // The chunk's size; plain samples in one channel; samples and bytes a second; bytes and bits a sample.
    for (const int field : {16, 1 | (1 << 16), 8000, 16000, 2 | (16 << 16)})
        file.WriteInt32(field);
    tag("data");
    file.WriteInt32(16);
    for (int i = 0; i < 8; ++i)
        file.Write(static_cast<std::uint16_t>(i * 1000));
    return file.Finish();
}

void WriteMediaSeeds(const Seeds& seeds)
{
    // Opaque red with one half-transparent blue pixel, so that the alpha channel is not uniform.
    Engine::Image image({3, 2}, {255, 0, 0, 255});
    image.At(1, 1) = {0, 0, 255, 128};
    seeds.Write("image", "three-by-two.png", image.EncodePng());
    seeds.Write("wav", "eight-samples.wav", MakeWav());
}

void WriteUiSeeds(const Seeds& seeds)
{
    // Answers every picture that the compiler asks for with the same white square, so the sample's
    // own pictures are not needed. Of the compiled package only the descriptor is kept.
    const auto draw = [](const std::string&) { return Engine::Image({4, 4}, {255, 255, 255, 255}).EncodePng(); };
    for (const auto& entry : fs::recursive_directory_iterator(seeds.GetSample())) {
        if (entry.path().extension() != ".uikit")
            continue;
        const std::string name = entry.path().stem().string();
        seeds.Write("ui_descriptor", name,
                    UiKit::CompilePackage(name, File::ReadAll(entry.path()).Text(), draw).Descriptor);
    }
}

void WriteProtobufSeeds(const Seeds& seeds)
{
    const std::shared_ptr<Lua::State> state = CreateProtobufState();
    // Pastes the table into a Lua script and runs it. The assert turns a nil result with its
    // message into an error, so a table that does not fit the schema does not become a seed.
    const auto encode = [&](const char* table) {
        return Lua::Delegate<std::string()>(
            state->Compile(fmt::format("return assert(pb.encode('fuzz.Army', {}))", table)))();
    };
    // The string is raw, so Lua and not C++ reads the escapes, and blob holds the two bytes 0 and
    // 255. The values include the smallest integer, negative numbers, nested messages, lists and
    // maps.
    seeds.Write("protobuf", "every-kind", encode(R"({
        low = math.mininteger, high = -1, ratio = 0.5, exact = 0.1, ready = true, blob = "\0\255", motto = "m",
        signed_fixed = -2, zigzag = -3, heroes = {{name = "Ada", rank = 9, packed = {-1, 300}, loose = {7}}},
        stock = {wood = 7}, allies = {[9] = {city = "Ur"}}, tile = 4, parent = {motto = "p"}, path = {1.5, 2}})"));
    seeds.Write("protobuf", "empty", encode("{}"));
}

} // namespace
} // namespace Trunel::Fuzzing

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fputs("usage: fuzz_seeds OUT_DIR SAMPLE_RESOURCES_DIR\n", stderr);
        return 2;
    }
    // Seeds written before an exception stay in OUT_DIR. The exit code is 1 for such a failure and
    // 2 for wrong arguments.
    try {
        const Trunel::Fuzzing::Seeds seeds(argv[1], argv[2]);
        Trunel::Fuzzing::WriteTextSeeds(seeds);
        Trunel::Fuzzing::WriteWrappedSeeds(seeds);
        Trunel::Fuzzing::WriteMapSeeds(seeds);
        Trunel::Fuzzing::WriteMediaSeeds(seeds);
        Trunel::Fuzzing::WriteUiSeeds(seeds);
        Trunel::Fuzzing::WriteProtobufSeeds(seeds);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "fuzz_seeds: %s\n", error.what());
        return 1;
    }
    return 0;
}
