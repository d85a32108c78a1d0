#pragma once

#include "platform/engine/render/Image.h"

#include <functional>
#include <vector>

// Drawing for the sample's art. Coordinates are pixels from the bottom left.
namespace Trunel::Art {

struct Shape {
    Rect Bounds;
    /// From the outline, negative inside.
    std::function<float(Vector2 point)> Distance;
};

Shape Circle(Vector2 center, float radius);
Shape Ellipse(Vector2 center, Vector2 radii);
Shape Box(Rect rect, float cornerRadius = 0);
/// With round ends.
Shape Line(Vector2 from, Vector2 to, float width);
Shape Polygon(std::vector<Vector2> corners);
/// Larger all round, or smaller for a negative margin.
Shape Grow(Shape shape, float margin);

using Paint = std::function<Color(Vector2 point)>;

/// 0xRRGGBB
Color Rgb(std::uint32_t rgb, float alpha = 1);
/// `share` is clamped to the range from 0 to 1.
Color Mix(Color a, Color b, float share);
Paint VerticalGradient(float bottom, Color bottomColor, float top, Color topColor);

/// Smooth noise from 0 to 1 with features about a unit wide, and `octaves - 1` finer layers on top.
float Noise(Vector2 point, std::uint32_t seed, int octaves = 1);

/// Paints over an image, with smooth edges.
class Canvas {
public:
    Canvas(int width, int height) : m_Image({width, height}) {}

    const Engine::Image& GetImage() const { return m_Image; }

    Canvas& Fill(const Paint& paint);
    /// The edge fades over `softness` pixels, which makes glows and shadows.
    Canvas& Fill(const Shape& shape, const Paint& paint, float softness = 1);
    Canvas& Fill(const Shape& shape, Color color, float softness = 1);
    /// The shape with a border around it.
    Canvas& Outlined(const Shape& shape, const Paint& paint, Color border, float borderWidth = 2);
    Canvas& Outlined(const Shape& shape, Color color, Color border, float borderWidth = 2);

private:
    void Blend(int x, int y, Color color);

    Engine::Image m_Image;
};

} // namespace Trunel::Art
