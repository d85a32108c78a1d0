/*
 * Shows package images on a sprite quad and checks the pixels as well as the package references.
 * One test renders through a small camera. The other plays short stories of showing, releasing and
 * settling, each on a new package that has a second holder, and then destroys the quad.
 */
#include "ui/sprites/UISpriteComponent.h"

#include "../package/UIFixture.h"
#include "platform/engine/render/Camera.h"
#include "platform/engine/render/Graphics.h"
#include "platform/engine/scene/Fields.h"

namespace Trunel {
namespace {

using namespace Testing;

class UISpriteComponentTest : public UIFixture {
protected:
    UISpriteComponent& AddQuad()
    {
        auto& quad = Add<UISpriteComponent>();
        Engine::Fields::Load(quad, ValueMap{{"Shader", Value::Box(Engine::Shader::Get(Engine::ShaderKind::Sprite))},
                                            {"Pivot", ValueList{0, 0}},
                                            {"PixelPerUnit", 50}});
        return quad;
    }

    // More than a query: it lets pending loads finish and recycles, so a package without a holder
    // is gone afterwards.
    bool StaysLoaded()
    {
        Settle();
        UI.GC();
        return IsLoaded(Name);
    }

    std::string Name = "A";
    std::string Path = WritePackage(Name);
};

TEST_F(UISpriteComponentTest, AnImageThatLiesRotatedInItsAtlasIsShownUpright)
{
    auto& camera = Add<Engine::Camera>();
    camera.SetOrthographic(true);
    // Half the view is 0.4 units high, so 0.8 units fill 40 pixels. That makes 50 pixels per unit,
    // the same as PixelPerUnit, and one image pixel covers one screen pixel. The quad's pivot
    // corner lies at the middle, (20, 20).
    camera.SetOrthographicSize(0.4F);
    camera.GetTransform().SetPosition({0, 0, -10});
    camera.SetTargetTexture(std::make_shared<Engine::RenderTexture>(40, 40));
    const Engine::Image& seen = camera.GetTargetTexture()->GetImage();

    UISpriteComponent& quad = AddQuad();
    quad.SetColor(1, 1, 0, 1);
    quad.SetUISprite(Path, "quarters");
    Settle();
    camera.Render();
    EXPECT_EQ(BoundsOf(seen, Red), glm::ivec4(20, 20, 10, 5));
    EXPECT_EQ(BoundsOf(seen, {255, 255, 0, 255}), glm::ivec4(30, 25, 10, 5));

    // Under the yellow tint the blue quarter turns black like the background, so it can be found
    // only with a white one.
    quad.SetColor(1, 1, 1, 1);
    camera.Render();
    EXPECT_EQ(BoundsOf(seen, Blue), glm::ivec4(20, 25, 10, 5));

    const auto material = quad.GetSceneObject().GetComponent<Engine::MeshRenderer>()->GetMaterial();
    quad.ReleaseUISprite();
    camera.Render();
    EXPECT_EQ(CountPixels(seen, Black), 40 * 40);
    Step(2, 61);
    EXPECT_TRUE(material->IsDestroyed());
}

TEST_F(UISpriteComponentTest, GivesBackExactlyThePackageReferenceThatItTook)
{
    using Action = std::function<void(UISpriteComponent&)>;
    const Action settle = [this](auto&) { Settle(); };
    const Action release = [](auto& quad) { quad.ReleaseUISprite(); };
    const auto show = [this](const char* name) -> Action {
        // Captures this rather than the path, because Path changes with each story after these
        // actions are made.
        return [this, name](auto& quad) { quad.SetUISprite(Path, name); };
    };
    const std::vector<Action> stories[] = {
        {show("red")},
        {show("missing")},
        {show("missing"), release},
        {show("red"), release, show("red"), settle},
        {show("red"), show("missing"), show("red"), settle, release, release},
        {show("red"), show("red"), settle, show("green"), show("missing"), settle, release},
    };
    for (const std::vector<Action>& story : stories) {
        // A package that has never been loaded, so that the first requests have to wait.
        Name += 'A';
        Path = WritePackage(Name);
        SCOPED_TRACE(Name);
        // A second holder, whose reference would go if the quad gave back one too many.
        UI.AddPackageAsync(Path);
        UISpriteComponent& quad = AddQuad();
        for (const Action& action : story)
            action(quad);
        Engine::DestroyImmediate(&quad.GetSceneObject());
        // A reference too many given back fails here; one too few fails after RemovePackage.
        EXPECT_TRUE(StaysLoaded());
        UI.RemovePackage(Path);
        EXPECT_FALSE(StaysLoaded());
    }
    // Only the last quad still wanted the image when it failed.
    EXPECT_EQ(Console.Count("UISpriteComponent SetUISprite Failed"), 1);
    EXPECT_FALSE(Console.Contains("Unload Shared Material Error"));
    EXPECT_THAT(Resources.Held(), testing::IsEmpty());
}

} // namespace
} // namespace Trunel
