/*
 * Builds small component trees from JSON, renders them onto the 200 by 100 test screen and
 * compares the pixels with boxes worked out by hand. The cases put a component on the stage with
 * Show, change elements through their setters, then use Capture, which runs a frame before it
 * reads the screen. Boxes count from the top left corner and bound the visible pixels of one
 * colour, so whatever covers an edge makes them smaller. Some cases add scene cameras, sprites or
 * world space panels, and check that hit tests and coordinate conversions agree with what is
 * drawn.
 */
#include "StageFixture.h"
#include "platform/engine/app/Screen.h"
#include "platform/engine/render/Camera.h"
#include "platform/engine/render/SpriteRenderer.h"
#include "platform/uikit/Translation.h"
#include "platform/uikit/elements/Graph.h"
#include "platform/uikit/elements/Image.h"
#include "platform/uikit/elements/TextField.h"
#include "platform/uikit/elements/Wrapper.h"
#include "platform/uikit/stage/UIPanel.h"

#include <random>

namespace Trunel::UiKit {
namespace {

using namespace Testing;
using DrawingTest = StageFixture;
using Box = glm::ivec4;

TEST_F(DrawingTest, AnImageShowsTheRightWayUpHoweverItLiesInItsAtlas)
{
    auto& image = ChildOf<Image>(
        Show(R"("Children": [{"Type": "Image", "Name": "i", "Source": "quarters", "Position": [30, 20]}])"), "i");
    // The same picture is stored upright under the first url and turned in the atlas under the
    // second. Both must give the same four 10 by 5 quarters, with blue at the top left.
    for (const char* url : {"Ui/quarters", "Ui/quartersTurned"}) {
        image.SetUrl(url);
        const Engine::Image screen = Capture();
        EXPECT_EQ(Find(screen, Blue), Box(30, 20, 10, 5)) << url;
        EXPECT_EQ(Find(screen, White), Box(40, 20, 10, 5)) << url;
        EXPECT_EQ(Find(screen, Red), Box(30, 25, 10, 5)) << url;
        EXPECT_EQ(Find(screen, Green), Box(40, 25, 10, 5)) << url;
    }
    // The loop ended on the turned picture, so this proves that the second round really exercised
    // a rotated atlas entry.
    EXPECT_TRUE(image.GetTexture()->IsRotated());

    // Once the package is removed the image has nothing left to draw, and the whole screen is
    // background.
    Package::Remove(Package::Find("Ui")->GetInstanceID());
    EXPECT_EQ(CountPixels(Capture(), Black), 200 * 100);
}

TEST_F(DrawingTest, LaterChildrenCoverEarlierOnesAndFadeWithTheirParents)
{
    Container& main = Show(R"("Children": [
        {"Type": "Image", "Name": "red", "Source": "red"},
        {"Type": "Graph", "Shape": "Rectangle", "Position": [5, 0], "Size": [20, 10], "Color": [0, 1, 0], "StrokeWidth": 2, "StrokeColor": [0, 0, 1]}])");
    // The graph starts at x = 5 and hides the right half of the 10 pixel wide red image. Its
    // stroke of 2 lies inside its 20 by 10 size, which leaves 20 - 4 = 16 by 10 - 4 = 6 for the
    // green fill. The blue box still spans the full rectangle because it bounds the frame around
    // the fill.
    Engine::Image screen = Capture();
    EXPECT_EQ(Find(screen, Red), Box(0, 0, 5, 10));
    EXPECT_EQ(Find(screen, Blue), Box(5, 0, 20, 10));
    EXPECT_EQ(Find(screen, Green), Box(7, 2, 16, 6));

    // Adding a child that is already there moves it to the end of the order, so red is now drawn
    // last and shows in full.
    main.AddChild(*main.GetChild("red"));
    EXPECT_EQ(Find(Capture(), Red), Box(0, 0, 10, 10));

    // Alphas multiply down the tree: 0.5 * 0.5 = 0.25, and a quarter of 255 over black is about
    // 64.
    main.SetAlpha(0.5F);
    main.GetChild("red")->SetAlpha(0.5F);
    EXPECT_NEAR(PixelAt(Capture(), {1, 1}).r, 64, 2);

    main.GetChild("red")->RemoveFromParent();
    EXPECT_EQ(PixelAt(Capture(), {1, 1}), Black);
}

TEST_F(DrawingTest, TheRootScalesTheDesignToTheScreen)
{
    Show(R"("Children": [{"Type": "Image", "Source": "red", "Position": [4, 8], "Size": [8, 4]}])");
    // A 40 by 50 design on a 200 by 100 screen has the ratios 5 across and 2 down. Matching the
    // width gives 5 and matching the height 2, while MatchWidthOrHeight takes the smaller so that
    // the whole design fits.
    const std::pair<ScreenMatchMode, int> cases[] = {
        {ScreenMatchMode::MatchWidthOrHeight, 2}, {ScreenMatchMode::MatchWidth, 5}, {ScreenMatchMode::MatchHeight, 2}};
    for (const auto& [mode, scale] : cases) {
        Stage::Get().SetContentScaleFactor({40, 50}, mode);
        EXPECT_EQ(Find(Capture(), Red), Box(4, 8, 8, 4) * scale);
        // The root keeps the screen's size in design units, for example 200 / 5 by 100 / 5 = 40 by
        // 20 at scale 5.
        EXPECT_EQ(Stage::Get().GetRoot().GetSize(), Vector2(200, 100) / static_cast<float>(scale));
    }
    // The last mode, MatchHeight, stays in force. The new height of 50 equals the design height,
    // so the scale falls to 1 without another call to SetContentScaleFactor.
    Engine::Screen::SetSize({200, 50});
    EXPECT_EQ(Find(Capture(), Red), Box(4, 8, 8, 4));
}

TEST_F(DrawingTest, ConversionsRoundTripAndAgreeWithThePixelsAndTheHitTest)
{
    Container& outer = Show(
        R"("Size": [60, 40], "Children": [{"Name": "inner", "Source": "Inner"}])",
        R"({"Name": "Inner", "Size": [50, 30], "Children": [{"Type": "Image", "Name": "i", "Source": "quarters", "Size": [24, 16]}]})");
    auto& inner = ChildOf<Container>(outer, "inner");
    Element& image = *inner.GetChild("i");
    // The scale becomes 200 / 160 = 1.25, the factor that separates global from root coordinates
    // below.
    Stage::Get().SetContentScaleFactor({160, 80}, ScreenMatchMode::MatchWidth);

    // The fixed seed makes a failing round repeatable; the round number is printed with each
    // failure.
    std::mt19937 random(6);
    const auto between = [&](float low, float high) { return std::uniform_real_distribution(low, high)(random); };
    for (int round = 0; round < 30; ++round) {
        for (Element* element : std::initializer_list<Element*>{&outer, &inner, &image}) {
            element->SetPosition({between(-20, 20), between(-20, 20)});
            element->SetScale({between(0.8F, 1.3F), between(0.8F, 1.3F)});
            element->SetRotation(between(-180, 180));
            element->SetPivot({between(0, 1), between(0, 1)}, random() % 2 == 0);
        }
        // Points are taken as fractions of the local rectangle, read after the pivot has changed,
        // so they hold wherever that rectangle starts.
        const Rect area = image.GetLocalRect();
        const auto at = [&](float x, float y) { return Vector2(area.x + x * area.width, area.y + y * area.height); };
        // Shifts the outermost container until the middle of the image lies at (80, 40) in the
        // root, which is the centre of the screen. Without this the random transforms could push
        // the sampled points off the screen.
        outer.SetPosition(outer.GetPosition() + Vector2(80, 40) - image.LocalToRoot(at(0.5F, 0.5F)));

        const Engine::Image screen = Capture();
        // Four points sit in the middle of the coloured quarters. The fifth lies a fifth of the
        // width beyond the right edge, where neither a pixel nor a hit may be found.
        const std::pair<Vector2, Engine::Pixel> quarters[] = {{at(0.25F, 0.25F), Blue},
                                                              {at(0.75F, 0.25F), White},
                                                              {at(0.25F, 0.75F), Red},
                                                              {at(0.75F, 0.75F), Green},
                                                              {at(1.2F, 0.5F), Black}};
        for (const auto& [local, colour] : quarters) {
            const Vector2 global = image.LocalToGlobal(local);
            EXPECT_EQ(PixelAt(screen, global), colour) << round;
            // The outside point may still fall within the inner or outer container, so a null
            // result also shows that these containers do not catch touches by themselves.
            EXPECT_EQ(Stage::Get().HitTest(global), colour == Black ? nullptr : &image) << round;
            EXPECT_LT(glm::distance(image.GlobalToLocal(global), local), 1e-3F) << round;
            // RootToLocal expects design units, hence the division by the content scale.
            EXPECT_LT(glm::distance(image.RootToLocal(global / 1.25F), local), 1e-3F) << round;
        }
    }
}

TEST_F(DrawingTest, TextIsAlignedAndOutlined)
{
    auto& field = ChildOf<TextField>(
        Show(
            R"("Children": [{"Type": "Text", "Name": "t", "Text": "国", "FontSize": 40, "Size": [200, 100], "Color": [1, 0, 0]}])"),
        "t");
    // The left-aligned box is the reference for the checks after the alignment changes. Position
    // and height get some tolerance because they depend on the glyph's shape.
    const Box left = Find(Capture(), Red);
    EXPECT_LT(left.x, 8);
    EXPECT_NEAR(left.y + left.w / 2.0, 50, 5);
    EXPECT_NEAR(left.w, 36, 5);

    field.SetAlign(Engine::TextAlign::Right);
    field.SetStrokeColor({0, 0, 1, 1});
    field.SetStrokeWidth(2);
    const Engine::Image screen = Capture();
    // The character takes up 40 of the 200 units, so right alignment moves it by 200 - 40 = 160.
    // Its red area must keep its size, which means that the outline does not eat into the fill.
    EXPECT_EQ(Find(screen, Red), left + Box(160, 0, 0, 0));
    const Box outline = Find(screen, Blue);
    // A stroke of 2 starts 2 pixels further left, at 160 - 2 = 158, and adds 2 on both sides, 4 in
    // all.
    EXPECT_EQ(outline.x, left.x + 158);
    EXPECT_EQ(outline.z, left.z + 4);
}

TEST_F(DrawingTest, TextsAndImagesOnScreenFollowTheLanguage)
{
    AddUiPackage("Flags", R"({"Atlases": [{"Name": "a", "Images": ["red.png"]}],
        "Components": [{"Name": "Button", "Children": [{"Type": "Text", "Name": "title", "Text": "-"}]}]})");
    // The score and the button are hidden so that the white pixels measured below belong to the
    // title alone.
    Container& main = Show(R"("Children": [
        {"Type": "Text", "Name": "title", "Text": "好"}, {"Type": "Text", "Name": "score", "Text": "0", "Visible": false},
        {"Name": "start", "Source": "Flags/Button", "Text": "开始", "Visible": false}])");
    auto& title = ChildOf<TextField>(main, "title");
    auto& score = ChildOf<TextField>(main, "score");
    auto& caption = ChildOf<TextField>(ChildOf<Container>(main, "start"), "title");
    // A text set by code must survive the language change, although the source below has an entry
    // for this element.
    score.SetText("12");
    // The text given to the button instance ends up in its child named "title".
    EXPECT_EQ(caption.GetText(), "开始");
    const int builtInWidth = Find(Capture(), White).z;

    // Entries are keyed by package, component and child name.
    Translation::SetStringSource(R"(<strings><string name="Ui/Main/title">Very good</string>
        <string name="Ui/Main/score">none</string><string name="Ui/Main/start">Start</string></strings>)");
    EXPECT_GT(Find(Capture(), White).z, 3 * builtInWidth);
    EXPECT_EQ(caption.GetText(), "Start");
    EXPECT_EQ(score.GetText(), "12");
    Translation::SetStringSource("");
    // The title already has its built-in text again, with no frame run in between.
    EXPECT_EQ(title.GetText(), "好");

    AddUiPackage("Logos", R"({"Atlases": [{"Name": "a", "Images": ["logo.png", "red.png", "red@en.png"]}]})");
    auto& logo = dynamic_cast<Image&>(CreateElement("Logos/red"));
    main.AddChild(logo);
    // A branch picks the picture whose name carries its suffix, here "red@en". For "fr" there is
    // no such picture, so the plain "red" must come back. Each change is checked after one frame.
    Translation::SetBranch("en");
    Step();
    EXPECT_EQ(logo.GetTexture()->GetName(), "red@en");
    Translation::SetBranch("fr");
    Step();
    EXPECT_EQ(logo.GetTexture()->GetName(), "red");
}

TEST_F(DrawingTest, AWrappedObjectIsDrawnInItsTurnAndOnlyThere)
{
    auto& camera = Add<Engine::Camera>();
    camera.GetTransform().SetPosition({0, 0, -10});
    Container& main = Show(R"("Children": [
        {"Type": "Image", "Source": "green", "Size": [60, 60]}, {"Type": "Graph", "Name": "g", "Position": [30, 30]},
        {"Type": "Image", "Source": "red", "Position": [30, 0], "Size": [30, 60]}])");
    auto& renderer = Add<Engine::SpriteRenderer>();
    // The sprite is 20 by 10 and centred on the graph's position (30, 30), so it covers x 20 to 40
    // and y 25 to 35. Red is a later child and starts at x = 30, which leaves 10 by 10 of blue
    // visible.
    renderer.SetSprite(std::make_shared<Engine::Sprite>(SharpTexture(Engine::Image({20, 10}, Blue))));
    // With this order the sprite would not take its place between the two images by itself;
    // wrapping has to override it.
    renderer.SetSortingOrder(500);
    const auto shared = std::make_shared<Engine::Material>();
    renderer.SetMaterial(shared);

    auto& graph = ChildOf<Graph>(main, "g");
    graph.Wrap(&renderer.GetSceneObject());
    EXPECT_EQ(Find(Capture(), Blue), Box(20, 25, 10, 10));

    // Fading must hide the wrapped sprite without changing the material that other renderers may
    // share.
    graph.SetAlpha(0);
    EXPECT_EQ(CountPixels(Capture(), Blue), 0);
    EXPECT_EQ(shared->GetColor(Engine::Material::ColorProperty), Color());

    // The handle turns false when its object is destroyed, which shows that the graph takes the
    // wrapped object down with it.
    const Engine::Handle wrapped(renderer);
    main.Destroy();
    EXPECT_FALSE(wrapped);
}

TEST_F(DrawingTest, PanelsAreSeenAndTouchedThroughTheSceneCamera)
{
    auto& camera = Add<Engine::Camera>();
    camera.GetSceneObject().SetTag("MainCamera");
    camera.GetTransform().SetPosition({0, 0, -1});
    auto& nearPanel = Add<UIPanel>();
    auto& farPanel = Add<UIPanel>();
    nearPanel.SetUrl("Ui/Card");
    nearPanel.GetTransform().SetEulerAngles({0, 30, 0});
    farPanel.SetUrl("Ui/Wall");
    farPanel.GetTransform().SetPosition({0, 0, 1});
    // The packages do not exist yet. The panels must keep their urls and create their content in a
    // later frame, once "Ui" has been added.
    Step();
    EXPECT_EQ(nearPanel.GetContent(), nullptr);

    Show(R"("Children": [])",
         R"({"Name": "Card", "Children": [{"Type": "Image", "Name": "i", "Source": "quarters", "Size": [40, 30]}]},
        {"Name": "Wall", "Children": [{"Type": "Image", "Source": "red", "Size": [200, 200]}]})");
    Step();
    Element& image = *dynamic_cast<Container&>(*nearPanel.GetContent()).GetChild("i");
    // On the 40 by 30 card the point (30, 7) lies right of 20 and above 15, in the white quarter.
    // The wall, added later, still covers it although it is farther away.
    const Vector2 global = image.LocalToGlobal({30, 7});
    EXPECT_LT(glm::distance(image.GlobalToLocal(global), Vector2(30, 7)), 0.01F);
    EXPECT_EQ(PixelAt(Capture(), global), Red);

    // Sorting by depth gives the far panel the order 10 and puts the near one in front, for
    // drawing and for hit tests alike.
    Stage::SortWorldSpacePanelsByZOrder(10);
    EXPECT_EQ(farPanel.GetSortingOrder(), 10);
    EXPECT_EQ(PixelAt(Capture(), global), White);
    EXPECT_EQ(Stage::Get().HitTest(global), &image);

    nearPanel.SetEnabled(false);
    EXPECT_EQ(PixelAt(Capture(), global), Red);
    // Enabling the panel again must bring it back in front without another sort.
    nearPanel.SetEnabled(true);
    EXPECT_EQ(PixelAt(Capture(), global), White);
}

} // namespace
} // namespace Trunel::UiKit
