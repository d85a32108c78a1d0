#include "platform/engine/render/Image.h"

#include "platform/base/FormatError.h"
#include "platform/base/ScopeExit.h"
#include "platform/engine/app/Device.h"
#include "platform/engine/render/backend/Sdl.h"

#include <SDL_image.h>
#include <fmt/format.h>

#include <cstring>
#include <limits>

namespace Trunel::Engine {
namespace {

bool IsValidImageSize(Vector2Int size)
{
    return std::min(size.x, size.y) >= 1 && std::max(size.x, size.y) <= Device::MaxTextureSize;
}

void PrepareCodecs()
{
    // Left to itself the library starts its codecs on first use, which is not safe from several threads.
    [[maybe_unused]] static const int codecs = IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
    // It also keeps an error buffer for each thread, and frees it only for threads of its own.
    thread_local const ScopeExit cleanUp(&SDL_TLSCleanup);
}

void CheckImageSize(Vector2Int size)
{
    if (!IsValidImageSize(size))
        throw FormatError(fmt::format("The image is too large: {} x {} pixels.", size.x, size.y));
}

int ReadBigEndian(ByteSpan bytes)
{
    std::uint32_t value = 0;
    for (const std::uint8_t byte : bytes)
        value = value << 8 | byte;
    return static_cast<int>(std::min<std::uint32_t>(value, std::numeric_limits<int>::max()));
}

// The decoder allocates all pixels as soon as it has read the header, so a file of a few bytes could ask for gigabytes.
// These read the size that the header declares, to check it first.

Vector2Int ReadPngSize(ByteSpan file)
{
    // The signature, then the header chunk's length and type, its width and its height.
    if (file.size() < 24 || AsText(file.subspan(12, 4)) != "IHDR")
        throw FormatError("The PNG file has no header.");
    return {ReadBigEndian(file.subspan(16, 4)), ReadBigEndian(file.subspan(20, 4))};
}

Vector2Int ReadJpegSize(ByteSpan file)
{
    // Segments follow the start marker, each a marker and a length that counts itself, until the frame's header.
    for (std::size_t at = 2; at + 4 <= file.size();) {
        if (file[at] != 0xFF)
            break;
        const std::uint8_t marker = file[at + 1];
        if (marker == 0xFF || marker == 0x01 || (marker >= 0xD0 && marker <= 0xD8)) {
            at += marker == 0xFF ? 1 : 2;
            continue;
        }
        const bool isFrameHeader =
            marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (isFrameHeader && at + 9 <= file.size())
            return {ReadBigEndian(file.subspan(at + 7, 2)), ReadBigEndian(file.subspan(at + 5, 2))};
        if (isFrameHeader || marker == 0xD9 || marker == 0xDA)
            break;
        at += 2 + static_cast<std::size_t>(ReadBigEndian(file.subspan(at + 2, 2)));
    }
    throw FormatError("The JPEG file has no frame header.");
}

Sdl::Owned<SDL_Surface> DecodeSurface(ByteSpan file)
{
    const auto stream = Sdl::OpenForReading(file);
    if (stream && IMG_isPNG(stream.get())) {
        CheckImageSize(ReadPngSize(file));
        return Sdl::Owned<SDL_Surface>(IMG_LoadPNG_RW(stream.get()));
    }
    if (stream && IMG_isJPG(stream.get())) {
        CheckImageSize(ReadJpegSize(file));
        return Sdl::Owned<SDL_Surface>(IMG_LoadJPG_RW(stream.get()));
    }
    throw FormatError("The image is neither a PNG nor a JPEG file.");
}

std::uint8_t* SurfaceRow(const SDL_Surface& surface, int rowFromBottom)
{
    return static_cast<std::uint8_t*>(surface.pixels) + std::ptrdiff_t{surface.h - 1 - rowFromBottom} * surface.pitch;
}

std::size_t AppendToBuffer(SDL_RWops* stream, const void* data, std::size_t size, std::size_t count)
{
    auto& buffer = *static_cast<ByteBuffer*>(stream->hidden.unknown.data1);
    const auto* bytes = static_cast<const std::uint8_t*>(data);
    buffer.insert(buffer.end(), bytes, bytes + size * count);
    return count;
}

} // namespace

Pixel Pixel::From(Color color)
{
    const auto toByte = [](float channel) {
        return static_cast<std::uint8_t>(channel > 0 ? Math::TruncateToInt(std::min(channel, 1.0F) * 255 + 0.5F) : 0);
    };
    return {toByte(color.r), toByte(color.g), toByte(color.b), toByte(color.a)};
}

Color Pixel::ToColor() const
{
    const Vector4 color = Vector4(r, g, b, a) / 255.0F;
    return {color.r, color.g, color.b, color.a};
}

Image::Image(Vector2Int size, Pixel fill) : m_Size(size)
{
    if (!IsValidImageSize(size))
        throw std::invalid_argument(fmt::format("An image cannot be {} x {} pixels.", size.x, size.y));
    m_Pixels.assign(static_cast<std::size_t>(size.x) * size.y, fill);
}

Image Image::Decode(ByteSpan file)
{
    PrepareCodecs();
    Sdl::Owned<SDL_Surface> surface = DecodeSurface(file);
    if (surface)
        CheckImageSize({surface->w, surface->h});
    if (surface)
        surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!surface)
        throw FormatError(fmt::format("The image does not decode: {}", SDL_GetError()));

    Image image({surface->w, surface->h});
    for (int y = 0; y < surface->h; ++y)
        std::memcpy(static_cast<void*>(&image.At(0, y)), SurfaceRow(*surface, y), surface->w * sizeof(Pixel));
    return image;
}

Bytes Image::EncodePng() const
{
    PrepareCodecs();
    const auto surface =
        Sdl::Require(SDL_CreateRGBSurfaceWithFormat(0, m_Size.x, m_Size.y, 32, SDL_PIXELFORMAT_RGBA32));
    for (int y = 0; y < m_Size.y; ++y)
        std::memcpy(SurfaceRow(*surface, y), &At(0, y), m_Size.x * sizeof(Pixel));

    ByteBuffer file;
    SDL_RWops stream{};
    stream.write = &AppendToBuffer;
    stream.hidden.unknown.data1 = &file;
    if (IMG_SavePNG_RW(surface.get(), &stream, 0) != 0)
        Sdl::ThrowLastError();
    return Bytes(std::move(file));
}

std::size_t Image::IndexOf(int x, int y) const
{
    if (x < 0 || y < 0 || x >= m_Size.x || y >= m_Size.y)
        throw std::out_of_range(fmt::format("({}, {}) is outside an image of {} x {}.", x, y, m_Size.x, m_Size.y));
    return static_cast<std::size_t>(y) * m_Size.x + x;
}

} // namespace Trunel::Engine
