/*
 * Paints into an off-screen target of 80 x 60 and compares the pixels read back with values worked
 * out by hand. Most tests hand a lambda to Painted, which clears to black, runs it and returns the
 * image; the mask test drives render textures itself, and the last test goes through the overlay
 * and a screen capture. Expected colours follow from pixel centres lying at half coordinates, so
 * pixel 20 is sampled at 20.5. Transforms and clips hold as long as the objects returned for them
 * live.
 */
#include "platform/engine/render/Painter.h"

#include "RenderFixture.h"
#include "platform/engine/app/QualitySettings.h"
#include "platform/engine/render/Font.h"

#include <glm/ext/matrix_transform.hpp>

#include <random>

namespace Trunel::Engine {
namespace {

using namespace Testing;

class PainterTest : public RenderFixture {
protected:
    /// In pixels from the bottom left, on black.
    static Image Painted(const std::function<void(Painter&)>& draw)
    {
        const auto target = std::make_shared<RenderTexture>(80, 60);
        target->Draw({0, 0, 80, 60}, [&](Painter& painter) {
            painter.Clear(Black.ToColor());
            draw(painter);
        });
        return target->GetImage();
    }

    // The base fixture, and with it the host, is built before this member.
    std::shared_ptr<Texture2D> Quarters = SharpTexture(QuartersImage());
};

TEST_F(PainterTest, NeighbouringQuadsCoverEveryPixelExactlyOnce)
{
    // Half transparent, so that a pixel drawn twice shows as well as one left out.
    const auto veil = std::make_shared<Texture2D>(Image({3, 3}, {255, 255, 255, 128}));
    // A fixed seed repeats the same angles and centres in each run.
    std::mt19937 random(5);
    std::uniform_real_distribution<float> fraction;
    // The grid spans 60 units to each side of its centre. The farthest screen corner is about 51
    // pixels away, so the quads cover the target at any angle. White at alpha 128 over black gives
    // 128 once; a second layer would give about 192, and a gap 0.
    for (int round = 0; round < 12; ++round) {
        // The first rounds put edges and corners right on pixel centres.
        const float angle = round < 4 ? static_cast<float>(round) * glm::half_pi<float>() / 2 : fraction(random) * 7;
        // The braces matter: they evaluate the two random draws from left to right, while the
        // order of constructor arguments in parentheses is unspecified.
        const Vector3 centre =
            round < 4 ? Vector3(40.5, 30.5, 0) : Vector3{40 + fraction(random), 30 + fraction(random), 0};
        const Image image = Painted([&](Painter& painter) {
            const auto turned = painter.Transform(glm::rotate(glm::translate(Matrix4(1), centre), angle, {0, 0, 1}));
            for (int y = -60; y < 60; y += 15) {
                for (int x = -60; x < 60; x += 15)
                    painter.DrawQuad({veil.get()}, {static_cast<float>(x), static_cast<float>(y), 15, 15});
            }
        });
        EXPECT_EQ(CountPixels(image, {128, 128, 128, 255}), 80 * 60) << round;
    }
}

TEST_F(PainterTest, SmoothArtAtItsOwnSizeKeepsItsPixels)
{
    // At one texel per pixel each pixel centre meets a texel centre, where bilinear filtering
    // gives that texel its full weight. Alpha stays 255 so that the black ground cannot mix in.
    Image noise({80, 60});
    std::mt19937 random(1);
    for (Pixel& pixel : noise.GetPixels())
        pixel = {static_cast<std::uint8_t>(random()), static_cast<std::uint8_t>(random()), 7, 255};
    const auto texture = std::make_shared<Texture2D>(noise);
    EXPECT_TRUE(Painted([&](Painter& painter) { painter.DrawQuad({texture.get()}, {0, 0, 80, 60}); }) == noise);
}

TEST_F(PainterTest, SmoothTexturesAndVertexColoursBlendAcross)
{
    Quarters->SetFilterMode(FilterMode::Bilinear);
    const Image image = Painted([&](Painter& painter) {
        // The half pixel offset puts the centre of pixel 20 at (20.5 - 0.5) / 40 = 0.5, right on
        // the seam of red and green, which gives half of each.
        painter.DrawQuad({Quarters.get()}, {0.5, 0, 40, 40});
        auto ramp = MakeQuad({0.5, 50, 51, 10});
        // The tint climbs from black by 255 / 51 = 5 per pixel, so pixel 10, whose centre is 10
        // pixels from the edge, gets 50.
        ramp[1].Tint = ramp[3].Tint = Black.ToColor();
        painter.Draw({}, ramp, QuadTriangles);
    });
    EXPECT_EQ(image.At(5, 5), Red);
    EXPECT_EQ(image.At(20, 5), (Pixel{128, 128, 0, 255}));
    EXPECT_EQ(image.At(10, 55), (Pixel{50, 50, 50, 255}));
}

TEST_F(PainterTest, TheLowestQualityLevelSamplesEveryTextureByPoint)
{
    Quarters->SetFilterMode(FilterMode::Bilinear);
    const auto draw = [&](Painter& painter) { painter.DrawQuad({Quarters.get()}, {0.5, 0, 40, 40}); };
    // The texture stays bilinear throughout; the level alone decides. Pixel 18 samples at 0.45 and
    // pixel 21 at 0.525, on either side of the seam, so point sampling gives pure colours there
    // and blending does not.
    QualitySettings::SetQualityLevel(0);
    const Image sharp = Painted(draw);
    QualitySettings::SetQualityLevel(1);
    const Image smooth = Painted(draw);
    EXPECT_EQ(sharp.At(18, 5), Red);
    EXPECT_EQ(sharp.At(21, 5), Green);
    EXPECT_NE(smooth.At(18, 5), Red);
    EXPECT_NE(smooth.At(18, 5), Green);
}

TEST_F(PainterTest, ClipsNestTurnWithTheirCoordinatesAndEnd)
{
    const Image image = Painted([](Painter& painter) {
        {
            // These guards end in reverse order at the closing brace, which restores the outer
            // state step by step.
            const auto outer = painter.Clip({10, 10, 30, 30});
            const auto turned = painter.Transform(
                glm::rotate(glm::translate(Matrix4(1), {30, 20, 0}), glm::half_pi<float>(), {0, 0, 1}));
            // The quarter turn maps (x, y) to (30 - y, 20 + x), so this clip covers x 25 to 30 and
            // y 20 to 70 on the target. The outer clip ends at y 40, which leaves 5 x 20 pixels.
            const auto inner = painter.Clip({0, 0, 50, 5});
            painter.DrawQuad({}, {-100, -100, 200, 200}, Painter::Whole, Red.ToColor());
        }
        // Lies outside the outer clip, so it appears in place only if the clips and the turn are
        // over.
        painter.DrawQuad({}, {50, 0, 5, 5}, Painter::Whole, Green.ToColor());
    });
    EXPECT_EQ(BoundsOf(image, Red), glm::ivec4(25, 20, 5, 20));
    EXPECT_EQ(BoundsOf(image, Green), glm::ivec4(50, 0, 5, 5));
}

TEST_F(PainterTest, TextureOffsetsRepeatOrClamp)
{
    const auto material = std::make_shared<Material>();
    material->SetMainTexture(Quarters);
    // With two repeats across 80 pixels, u runs from -7.5 to -5.5. Pixel 19 is at -7.0125, in the
    // right half of a repeat, and pixel 20 at -6.9875, in the left half of the next. The whole
    // offset of 3 in v changes nothing while repeating.
    material->SetTextureOffset("_MainTex", {-7.5F, 3});
    const auto draw = [&](Painter& painter) {
        painter.DrawQuad({.Look = material.get()}, {0, 0, 80, 40}, {0, 0, 2, 1});
    };

    Quarters->SetWrapMode(WrapMode::Repeat);
    const Image repeated = Painted(draw);
    EXPECT_THAT((std::array{repeated.At(19, 0), repeated.At(20, 0), repeated.At(40, 0), repeated.At(79, 39)}),
                testing::ElementsAre(Green, Red, Green, Blue));

    Quarters->SetWrapMode(WrapMode::Clamp);
    // Here u stays below 0 and v above 1, so the top left texel fills the whole quad.
    EXPECT_EQ(BoundsOf(Painted(draw), Blue), glm::ivec4(0, 0, 80, 40));
    // Now u runs from -0.5 to 1.5 and reaches the seam at 0.5 after 40 pixels; v reaches it after
    // 20.
    material->SetTextureOffset("_MainTex", {-0.5F, 0});
    EXPECT_EQ(BoundsOf(Painted(draw), Red), glm::ivec4(0, 0, 40, 20));
}

TEST_F(PainterTest, EachShaderDrawsItsOwnWay)
{
    // Alpha 51 is 0.2 and the colour halves blue, so the source is (200, 0, 50). Over a ground of
    // 100, Sprite gives 200 * 0.2 + 100 * 0.8 = 120 for red, Additive 100 + 40 = 140, and Opaque
    // ignores alpha.
    const auto texture = SharpTexture(Image({1, 1}, {200, 0, 100, 51}));
    const std::pair<const char*, Pixel> cases[] = {
        {"Sprite", {120, 80, 90, 255}},  {"Opaque", {200, 0, 50, 255}}, {"Additive", {140, 100, 110, 255}},
        {"Flash", {147, 115, 123, 255}}, {"Fog", {133, 133, 106, 255}},
    };
    for (const auto& [name, expected] : cases) {
        const auto material = std::make_shared<Material>(Shader::Find(name));
        material->SetColor("_Color", {1, 1, 0.5F, 1});
        material->SetFloat("_Whiteness", 1);
        const Image image = Painted([&](Painter& painter) {
            painter.Clear(Pixel{100, 100, 100, 255}.ToColor());
            painter.DrawQuad({texture.get(), material.get()}, {0, 0, 9, 9});
        });
        EXPECT_EQ(image.At(4, 4), expected) << name;
    }
    // An unknown name yields nothing, with no other shader in its place.
    EXPECT_FALSE(Shader::Find("Glass"));
}

TEST_F(PainterTest, WildGeometryAndDestroyedTexturesDrawNothingAmiss)
{
    Quarters->SetWrapMode(WrapMode::Repeat);
    const float wild[] = {std::nanf(""), INFINITY, -INFINITY, 3e38F, -1e20F, 1e-40F, 0};
    // The images are dropped: these rounds ask only that painting gets through such numbers.
    for (const float value : wild) {
        Painted([&](Painter& painter) {
            painter.DrawQuad({Quarters.get()}, {value, 0, 50, 50});
            painter.DrawQuad({Quarters.get()}, {0, 0, value, value});
            painter.DrawQuad({Quarters.get()}, {0, 0, 5, 5}, {0, value, value, 1}, {value, value, value, value});
            const auto scaled = painter.Transform(Matrix4(value));
            const auto clipped = painter.Clip({0, value, value, 1});
            painter.DrawQuad({}, {0, 0, 5, 5});
        });
    }
    const Image image = Painted([&](Painter& painter) {
        // With four vertices, 4 and -1 are out of range, which rules out both full triples; the
        // last two indices make no triangle.
        painter.Draw({}, MakeQuad({0, 0, 9, 9}), std::array{0, 1, 4, -1, 2, 3, 0, 1});
        painter.DrawQuad({Quarters.get()}, {0, 0, 9, 9});
        // The quad is already recorded when its texture goes. The image must still stay black, so
        // a painter may not count on textures living until it has finished.
        DestroyImmediate(Quarters.get());
        Quarters.reset();
    });
    EXPECT_EQ(CountPixels(image, Black), 80 * 60);
}

TEST_F(PainterTest, AMaskIsStampedFromTheTopLeftAndCopiedThroughAMaterial)
{
    const auto mask = std::make_shared<RenderTexture>(40, 20, RenderTextureFormat::Red);
    // The negative height makes y run downwards from the top. One unit is two pixels, so the quad
    // covers x 4 to 12 and y 10 to 18, counted from the bottom.
    mask->Draw({0, 10, 20, -10},
               [&](Painter& painter) { painter.DrawQuad({Quarters.get()}, {2, 1, 4, 4}, Painter::Upright); });
    EXPECT_EQ(mask->GetImage().At(4, 10), Red);
    EXPECT_EQ(mask->GetImage().At(11, 17), Red);
    // Each quarter is 4 x 4 pixels. Two of them have red in them; the other two leave nothing in a
    // target that holds red alone.
    EXPECT_EQ(CountPixels(mask->GetImage(), Black), 40 * 20 - 2 * 16);

    const auto copy = std::make_shared<RenderTexture>(40, 20, RenderTextureFormat::Red);
    copy->Blit(*mask);
    EXPECT_TRUE(copy->GetImage() == mask->GetImage());
    const auto fade = std::make_shared<Material>();
    fade->SetColor("_Color", {0.2F, 1, 1, 1});
    // Red is scaled by 0.2, and 255 * 0.2 = 51.
    mask->Blit(*copy, fade.get());
    EXPECT_EQ(CountPixels(mask->GetImage(), {51, 0, 0, 255}), 2 * 16);
}

TEST_F(PainterTest, TextBreaksAtSpacesAndBetweenIdeographs)
{
    Font& font = *Font::GetDefault();
    // Room and result are given as text and measured with the same font, so the cases hold
    // whatever its metrics are.
    const auto widthOf = [&](std::string_view text) { return font.Layout(text, {.Size = 20}).Size.x; };
    const struct {
        const char* Text;
        const char* Room;
        int Lines;
        const char* Widest;
    } cases[] = {
        {"", "x", 0, ""},
        {"one\n\nthree\n", "three three", 4, "three"},
        {"to be or not", "to be o", 2, "or not"},
        {"mmmmm", "mm", 3, "mm"},
        {"mm", "i", 2, "m"},
        {"初始化资源", "初始化", 2, "初始化"},
        {"初始，化", "初始", 3, "始，"},
    };
    // The third case shows that a space at a break adds no width, the fifth that a line takes one
    // character even where none fits. In the last, the comma may not begin a line and draws the
    // character before it along.
    for (const auto& [text, room, lines, widest] : cases) {
        const TextLayout layout = font.Layout(text, {.Size = 20, .Width = widthOf(room)});
        EXPECT_EQ(layout.LineCount, lines) << text;
        EXPECT_EQ(layout.Size.x, widthOf(widest)) << text;
    }
}

TEST_F(PainterTest, TextIsAlignedUprightAndOutlivesTheGlyphCache)
{
    const auto font = Font::GetDefault();
    const TextLayout text = font->Layout("丄 丄", {.Size = 30, .Align = TextAlign::Right, .Width = 80});
    // Many large glyphs pass through the font between layout and drawing, so the text cannot rely
    // on the cache being as the layout left it.
    for (int size = 200; size < 230; ++size)
        font->Layout("国國圞", {.Size = size});
    Graphics::OnOverlay().Add([&](Painter& painter) { painter.DrawText(text, Green.ToColor(), 2); });

    const Image image = Capture();
    const glm::ivec4 ink = BoundsOf(image, Green);
    EXPECT_NEAR(ink.x, 80 - text.Size.x, 3);
    EXPECT_THAT(ink.z, testing::AllOf(testing::Gt(20), testing::Le(30)));
    EXPECT_GT(ink.y, 60 - text.Size.y);
    // The character has its bar at the bottom and a stem in the middle: the lower left is inked
    // and the upper left empty. Upside down, the two would swap.
    EXPECT_EQ(image.At(ink.x + 2, ink.y), Green);
    EXPECT_EQ(image.At(ink.x + 2, ink.y + ink.w - 1), Black);
}

} // namespace
} // namespace Trunel::Engine
