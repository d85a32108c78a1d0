/*
 * Checks how requests for single images of a UI package are answered and counted. A test starts
 * requests through Into, which collects images and errors in the fixture's lists, and lets Settle
 * bring the answers. It then gives back what it was granted and calls ExpectEverythingGoes, which
 * passes only if the references balance.
 */
#include "UIFixture.h"
#include "platform/engine/render/Sprite.h"

namespace Trunel {
namespace {

using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

class ImageRequestTest : public UIFixture {
protected:
    // The callbacks keep a reference to the list, so it has to live until the request is answered.
    // The fixture's own lists do.
    template <class Image>
    LoadUIImageCallbacks<Image> Into(std::vector<std::shared_ptr<Image>>& images)
    {
        return {[&](auto&, auto&, const auto& image, float, auto&) { images.push_back(image); },
                [this](auto&, auto&, const std::string& error, auto&) { Errors.push_back(error); }};
    }

    // Call this after the last reference has been given back, since the package is recycled only
    // by GC. The console check catches a reference that was returned too often.
    void ExpectEverythingGoes()
    {
        UI.GC();
        EXPECT_FALSE(IsLoaded("A"));
        EXPECT_THAT(Resources.Held(), IsEmpty());
        EXPECT_FALSE(Console.Contains("Reference Error"));
    }

    // Writes the package's files anew for each test, before its body runs.
    const std::string Path = WritePackage("A");
    std::vector<std::shared_ptr<Engine::Sprite>> Sprites;
    std::vector<std::shared_ptr<UiKitTexture>> Textures;
    std::vector<std::string> Errors;
};

TEST_F(ImageRequestTest, EachCallerGetsItsOwnSpriteAndAllShareTheTexture)
{
    std::vector<std::string> events;
    UI.LoadUIPackageSuccess.Add([&](UIComponent&, auto&) { events.emplace_back("package"); });
    UI.LoadUISpriteSuccess.Add([&](UIComponent&, auto& e) { events.push_back(e.SpriteName + e.UserData.ToString()); });
    // The index travels as user data and comes back in the event, which gives "red0" and "red1".
    // The package itself is loaded once for both.
    for (int i = 0; i < 2; ++i)
        UI.LoadPackageSprite(Path, "red", Into(Sprites), i);
    Settle();
    EXPECT_THAT(events, ElementsAre("package", "red0", "red1"));
    for (int i = 0; i < 2; ++i)
        UI.LoadPackageTexture(Path, "red", Into(Textures));
    // No Settle is needed in between: with the texture loaded, the requests are answered at once.
    ASSERT_THAT(Textures, SizeIs(2));
    EXPECT_EQ(Textures[0], Textures[1]);
    EXPECT_NE(Sprites[0], Sprites[1]);
    EXPECT_EQ(Sprites[0]->GetTexture(), Textures[0]->GetNativeTexture());
    EXPECT_EQ(Sprites[0]->GetPivot(), Vector2(0.5F));

    // Four references are out, two for textures and two for sprites. A texture is given back by
    // its package, so even "any name" counts as one.
    UI.UnloadPackageTexture(Path, "red");
    UI.UnloadPackageTexture(Path, "any name");
    UI.UnloadPackageSprite(Path, "red", *Sprites[0]);
    EXPECT_TRUE(Sprites[0]->IsDestroyed());
    // Neither a sprite that was already returned nor one under the wrong name may count. If either
    // did, GC would recycle the package while Sprites[1] is in use.
    UI.UnloadPackageSprite(Path, "red", *Sprites[0]);
    UI.UnloadPackageSprite(Path, "green", *Sprites[1]);
    UI.GC();
    EXPECT_TRUE(IsLoaded("A"));
    UI.UnloadPackageSprite(Path, "red", *Sprites[1]);
    ExpectEverythingGoes();
}

TEST_F(ImageRequestTest, ASpriteCoversExactlyItsImageEvenOneThatLiesRotated)
{
    UI.LoadPackageSprite(Path, "quarters", Into(Sprites));
    Settle();
    // The region is in pixels of the atlas, so it can be compared with the place where the image's
    // blue is found there.
    const Rect region = Sprites.at(0)->GetRect();
    EXPECT_EQ(Vector2(region.width, region.height), Vector2(10, 20));
    // The margin that repeats an image's edge reaches one pixel further.
    const glm::ivec4 blue = Testing::BoundsOf(Sprites[0]->GetTexture()->GetImage(), Testing::Blue);
    EXPECT_EQ(Vector2(region.x, region.y), Vector2(blue.x + 1, blue.y + 1));
}

TEST_F(ImageRequestTest, AnUnknownImageOrPackageFailsEveryCallerAndHoldsNothing)
{
    for (int i = 0; i < 2; ++i)
        UI.LoadPackageSprite(Path, "nothing", Into(Sprites));
    Settle();
    // Taking the errors out leaves the list empty, so the next part counts from zero.
    EXPECT_THAT(std::exchange(Errors, {}),
                testing::AllOf(SizeIs(2), Each("Load UiKitTexture Errro: " + Path + " No Such UiKitTexture nothing!")));

    UI.LoadPackageTexture(Testing::UiPackagePath("Missing"), "red", Into(Textures));
    Settle();
    EXPECT_THAT(Errors, SizeIs(1));
    EXPECT_TRUE(Console.Contains("Load UITexture Package Error"));
    ExpectEverythingGoes();
}

TEST_F(ImageRequestTest, WhenAnAtlasFailsItsWaitersAreToldAndALaterRequestTriesAgain)
{
    // Only the atlas is spoilt. The package itself still loads, so the requests get as far as
    // waiting for the texture.
    Resources.Write(Testing::UiPackagePath("A", "_atlas0.png"), "not a picture");
    UI.AddPackageAsync(Path);
    UI.LoadPackageSprite(Path, "red", Into(Sprites));
    UI.LoadPackageSprite(Path, "red", Into(Sprites));
    UI.LoadPackageTexture(Path, "quarters", Into(Textures));
    Settle();
    EXPECT_THAT(Errors, testing::AllOf(SizeIs(3), Each(HasSubstr("Failed!"))));

    // Restores the atlas without adding the package again. The failure must not be remembered, or
    // this request would fail too.
    WritePackage("A");
    UI.LoadPackageTexture(Path, "red", Into(Textures));
    Settle();
    EXPECT_THAT(Textures, SizeIs(1));
    // One reference came from the texture and one from AddPackageAsync, and both have to go.
    UI.UnloadPackageTexture(Path, "red");
    UI.RemovePackage(Path);
    ExpectEverythingGoes();
}

TEST_F(ImageRequestTest, ARequestThatJoinsWhileThePackageFailsLeavesNoReference)
{
    const std::string late = Testing::UiPackagePath("Late");
    // Runs as the failure callback, so its request joins while the waiters of the failed load are
    // still being told.
    const auto retry = [&](auto&&...) {
        UI.AddPackageAsync(WritePackage("Late"));
        UI.LoadPackageTexture(late, "red", Into(Textures));
    };
    // Nothing has been written for this package yet, so the first load fails.
    UI.AddPackageAsync(late, {{}, retry});
    UI.LoadPackageTexture(late, "red", Into(Textures));
    Settle();
    // Both texture requests fail, the early one and the one from the callback, although the
    // package has loaded by now. Only the callback's AddPackageAsync leaves a reference, which
    // RemovePackage returns.
    EXPECT_THAT(Errors, SizeIs(2));
    EXPECT_TRUE(IsLoaded("Late"));
    UI.RemovePackage(late);
    ExpectEverythingGoes();
}

TEST_F(ImageRequestTest, AWaiterWhosePackageIsRecycledUnderItStillGetsAnAnswer)
{
    UI.AddPackageAsync(Path);
    Settle();
    UI.LoadPackageTexture(Path, "red", Into(Textures));
    // Given back before the texture has arrived, so GC finds the package unused while a request
    // still waits on it.
    UI.UnloadPackageTexture(Path, "red");
    UI.RemovePackage(Path);
    UI.GC();
    // The answer comes from GC itself, before another frame. The Settle after it shows that the
    // late texture reaches nobody and is not kept.
    EXPECT_THAT(Errors, ElementsAre(HasSubstr("Failed!")));
    Settle();
    EXPECT_THAT(Textures, IsEmpty());
    EXPECT_THAT(Resources.Held(), IsEmpty());
}

} // namespace
} // namespace Trunel
