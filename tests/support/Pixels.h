#pragma once

#include "platform/engine/render/Texture2D.h"

#include <algorithm>
#include <ostream>

namespace Trunel::Engine {

inline std::ostream& operator<<(std::ostream& stream, Pixel pixel)
{
    return stream << '(' << +pixel.r << ", " << +pixel.g << ", " << +pixel.b << ", " << +pixel.a << ')';
}

} // namespace Trunel::Engine

namespace Trunel::Testing {

inline constexpr Engine::Pixel Black{0, 0, 0, 255};
inline constexpr Engine::Pixel White{255, 255, 255, 255};
inline constexpr Engine::Pixel Red{255, 0, 0, 255};
inline constexpr Engine::Pixel Green{0, 255, 0, 255};
inline constexpr Engine::Pixel Blue{0, 0, 255, 255};

/// Red and green along the bottom, blue and white along the top.
inline Engine::Image QuartersImage(int side = 2)
{
    Engine::Image image({side, side});
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x)
            image.At(x, y) = y < side / 2 ? (x < side / 2 ? Red : Green) : (x < side / 2 ? Blue : White);
    }
    return image;
}

/// A texture that is drawn without smoothing.
inline std::shared_ptr<Engine::Texture2D> SharpTexture(Engine::Image image)
{
    auto texture = std::make_shared<Engine::Texture2D>(std::move(image));
    texture->SetFilterMode(Engine::FilterMode::Point);
    return texture;
}

inline int CountPixels(const Engine::Image& image, Engine::Pixel colour)
{
    return static_cast<int>(std::ranges::count(image.GetPixels(), colour));
}

/// The left, bottom, width and height of the smallest rectangle around the pixels of that colour; zero for none.
inline glm::ivec4 BoundsOf(const Engine::Image& image, Engine::Pixel colour)
{
    Vector2Int low = image.GetSize();
    Vector2Int high(0);
    for (int y = 0; y < image.GetHeight(); ++y) {
        for (int x = 0; x < image.GetWidth(); ++x) {
            if (image.At(x, y) == colour) {
                low = glm::min(low, {x, y});
                high = glm::max(high, {x + 1, y + 1});
            }
        }
    }
    return high.x == 0 ? glm::ivec4(0) : glm::ivec4(low, high - low);
}

} // namespace Trunel::Testing
