/*
 * Checks how images, textures, sprites, materials and templates come from files, and that bad
 * files are refused. Tests write small files into the application's directory and load them by
 * resource name or decode bytes directly. The long path runs from a template through an
 * asynchronous load and an instance to a captured screen, where pixel positions show whether
 * sizes, pivots and sorting came through.
 */
#include "RenderFixture.h"
#include "platform/engine/asset/BuiltInResources.h"
#include "platform/engine/render/Font.h"
#include "platform/engine/render/MeshRenderer.h"

namespace Trunel::Engine {
namespace {

using namespace Testing;

class RenderAssetsTest : public RenderFixture {
protected:
    // Written before each test body, so the descriptions below can refer to this picture of 8 x 8.
    RenderAssetsTest() { AppDir.Write("Resources/Art.png", QuartersImage(8).EncodePng().Text()); }
};

TEST_F(RenderAssetsTest, ImageFilesRoundTripAndBrokenOnesChangeNothing)
{
    Image image = QuartersImage(6);
    // A nearly transparent pixel shows that colours are stored as they are, not multiplied by
    // alpha.
    image.At(1, 5) = {1, 2, 3, 4};
    const Bytes file = image.EncodePng();
    const auto texture = std::make_shared<Texture2D>(1, 1);
    EXPECT_TRUE(texture->LoadImage(file));
    // Empty, cut in half, and a JPEG start followed by junk: each is refused, and the texture
    // keeps the picture it had.
    for (const Bytes& broken : {Bytes(), file.Slice(0, file.size() / 2), Bytes::Copy("\xFF\xD8\xFF no picture")})
        EXPECT_FALSE(texture->LoadImage(broken));
    EXPECT_TRUE(texture->GetImage() == image);

    EXPECT_THROW(Image({0, 1}), std::invalid_argument);
    EXPECT_THROW(Image({1, 100000}), std::invalid_argument);
    EXPECT_THROW(texture->SetPixel(6, 0, {}), std::out_of_range);
    EXPECT_THROW(Font{file}, FormatError);
    EXPECT_THROW(Font{Bytes()}, FormatError);
}

TEST_F(RenderAssetsTest, ATemplateNamesTexturesSpritesAndMaterials)
{
    AppDir.Write("Resources/Sharp.texture", R"({"Image": "Assets/Resources/Art.png", "Smooth": false})");
    // Takes the green quarter at the lower right. Four texels at 0.5 pixels per unit make 8 units,
    // drawn from the origin because the pivot is the corner.
    AppDir.Write("Resources/Corner.sprite", R"({"Texture": "Assets/Resources/Sharp.texture", "Rect": [4, 0, 4, 4],
                                                "Pivot": [0, 0], "PixelsPerUnit": 0.5})");
    AppDir.Write("Resources/Glow.material",
                 R"({"Shader": "Additive", "Texture": "Assets/Resources/Sharp.texture", "Color": [0, 0, 1]})");
    AppDir.Write("Resources/Things.template", R"({"Children": [
        {"Transform": {"Position": [60, 40, 0], "Scale": [100, 100, 1]},
         "Components": [{"Type": "SpriteRenderer", "Sprite": "Assets/Resources/Art.png"}]},
        {"Components": [{"Type": "SpriteRenderer", "Sprite": "Assets/Resources/Corner.sprite"}]},
        {"Transform": {"Position": [8, 0, 0]},
         "Components": [{"Type": "MeshFilter", "Quad": [4, 6]},
                        {"Type": "MeshRenderer", "Material": "Assets/Resources/Glow.material", "SortingLayer": "UI"}]}
    ]})");
    const auto request = BuiltInResources::LoadAsync("Things");
    // The load finishes over a number of frames, so the loop has to run before the result is
    // taken.
    ASSERT_TRUE(StepUntil([&] { return request->IsDone(); }));
    SceneObject& things = std::dynamic_pointer_cast<Template>(request->GetResult())->Instantiate();

    const Image image = Capture();
    // The 8 pixels are centred on (60, 40), so they begin at (56, 36), and red is their lower left
    // quarter.
    EXPECT_EQ(BoundsOf(image, Red), glm::ivec4(56, 36, 4, 4));
    EXPECT_EQ(image.At(5, 7), Green);
    // The quad spans x 6 to 10 and y -3 to 3. Its upper left quarter adds blue to the green
    // sprite, which gives cyan, and only if the sprite is drawn first.
    EXPECT_EQ(BoundsOf(image, {0, 255, 255, 255}), glm::ivec4(6, 0, 2, 3));

    auto& renderer = *things.GetComponentInChildren<MeshRenderer>();
    const auto shared = renderer.GetMaterial();
    // The first call makes a copy for this renderer and later calls return the same one. The copy
    // must look like the shared material, as the second capture confirms.
    const auto own = renderer.GetOwnMaterial();
    EXPECT_EQ(renderer.GetSortingLayerName(), "UI");
    EXPECT_NE(own, shared);
    EXPECT_EQ(renderer.GetOwnMaterial(), own);
    EXPECT_TRUE(Capture() == image);
}

TEST_F(RenderAssetsTest, FilesThatMakeNoSenseDoNotLoad)
{
    const std::pair<const char*, const char*> cases[] = {
        {"a.material", R"({"Shader": "Glass"})"},
        {"b.sprite", R"({"Texture": "Assets/Resources/Missing.png"})"},
        {"c.pipeline", R"({"SortingLayers": ["Ground"]})"},
        {"d.png", "text"},
    };
    for (const auto& [name, content] : cases) {
        AppDir.Write(std::string("Resources/") + name, content);
        // Resource names carry no extension, so the first letter of the file name is enough.
        EXPECT_FALSE(BuiltInResources::Load(std::string_view(name, 1))) << name;
    }
}

TEST_F(RenderAssetsTest, AnImageThatClaimsTooManyPixelsIsRefusedBeforeItIsDecoded)
{
    using namespace std::literals;
    // The view literals keep the zero bytes, at which a plain C string would end.
    const std::pair<std::string_view, const char*> cases[] = {
        // The signature and a header chunk of 30000 by 30000 pixels, and no more.
        {"\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR\0\0\x75\x30\0\0\x75\x30\x08\x06\0\0\0\0\0\0\0"sv, "30000 x 30000"},
        // A start, an application segment, a frame header of 60000 by 50000 pixels, and the start of a scan.
        {"\xFF\xD8\xFF\xE0\0\x04\0\0\xFF\xC0\0\x0B\x08\xC3\x50\xEA\x60\x01\x01\x11\0\xFF\xDA\0\x08\x01\x01\0\0\x3F\0"sv,
         "60000 x 50000"},
    };
    for (const auto& [file, size] : cases) {
        try {
            Image::Decode(AsBytes(file));
            ADD_FAILURE() << size;
        } catch (const FormatError& error) {
            // Both files break off early, so a decoder would fail on them anyway. The size in the
            // message shows that the check of the dimensions came first.
            EXPECT_THAT(error.what(), testing::HasSubstr(size));
        }
    }
}

} // namespace
} // namespace Trunel::Engine
