/*
 * Draws a textured quad and follows the shared material behind it through setting, copying and
 * destroying. The fixture puts a mesh filter, a renderer and the component under test on one
 * object, in front of a camera that shows 100 pixels per unit. Size and placement are read from
 * the mesh and from captured screens. Whether a material is still in use is seen by letting enough
 * time pass for the recycle pass.
 */
#include "presentation/sprites/SpriteComponent.h"

#include "platform/base/Json.h"
#include "platform/engine/asset/Template.h"
#include "platform/engine/render/Camera.h"
#include "platform/engine/render/Graphics.h"
#include "platform/engine/scene/ComponentTypes.h"
#include "platform/engine/scene/Instantiate.h"
#include "support/Pixels.h"
#include "support/resource/TestResources.h"

#include <gmock/gmock.h>

namespace Trunel {
namespace {

using namespace Testing;

class SpriteComponentTest : public testing::Test, public TestEngine {
protected:
    SpriteComponentTest() : TestEngine({.ScreenSize{400, 200}})
    {
        auto& camera = Add<Engine::Camera>();
        camera.SetOrthographic(true);
        // Half the view's height is 1, so 200 pixels show 2 units, and the origin is at pixel
        // (200, 100).
        camera.SetOrthographicSize(1);
        camera.GetTransform().SetPosition({0, 0, -10});
        Quad.SetMaterial(std::make_shared<Engine::Material>());
    }

    /// A shared material is destroyed by the recycle pass exactly when nobody holds a reference.
    bool IsHeld(const Engine::Material& material)
    {
        // Two frames of 61 seconds each let the recycle pass run, and also carry out a Destroy
        // requested before. The caller keeps its own shared pointer, so the material can still be
        // asked afterwards; that pointer does not count as a hold.
        Step(2, 61);
        return !material.IsDestroyed();
    }

    TestResources Resources{*this};
    // Filter, Renderer and Quad sit on the same object and are added in this order, so the
    // component finds both when it arrives.
    Engine::MeshFilter& Filter = Add<Engine::MeshFilter>();
    Engine::MeshRenderer& Renderer = Filter.GetSceneObject().AddComponent<Engine::MeshRenderer>();
    SpriteComponent& Quad = Filter.GetSceneObject().AddComponent<SpriteComponent>();
    std::shared_ptr<Engine::Texture2D> Art = SharpTexture(QuartersImage(40));
    std::shared_ptr<Engine::Texture2D> Wide = std::make_shared<Engine::Texture2D>(256, 128);
};

TEST_F(SpriteComponentTest, TheQuadHasTheSizeOfItsTextureAroundItsPivot)
{
    Quad.SetTexture(Wide);
    std::vector<Vector3> corners;
    for (const Engine::Vertex& vertex : Filter.GetMesh()->GetVertices())
        corners.push_back(vertex.Position);
    // 256 by 128 pixels at 100 per unit are 2.56 by 1.28, so with the pivot in the middle the
    // corners lie 1.28 and 0.64 from it.
    EXPECT_THAT(corners, testing::ElementsAre(Vector3(1.28, 0.64, 0), Vector3(-1.28, 0.64, 0), Vector3(1.28, -0.64, 0),
                                              Vector3(-1.28, -0.64, 0)));

    Quad.SetTexture(Art);
    Quad.SetPivot(0, 1);
    Quad.SetColor(0.2F, 0, 0, 1);
    const Engine::Image shown = Engine::Graphics::CaptureScreen();
    EXPECT_EQ(shown.At(200, 60), (Engine::Pixel{51, 0, 0, 255}));
    // With the pivot at the top left, the 40 pixels run right from 200 and down from 100 to 60.
    // The red of 0.2 becomes 51 out of 255.
    EXPECT_EQ(BoundsOf(shown, {51, 0, 0, 255}), glm::ivec4(200, 60, 40, 40));

    // Storing a texture does not show it: the picture stays the same until SetTexture is called.
    Quad.StoreTexture(Wide);
    EXPECT_TRUE(Engine::Graphics::CaptureScreen() == shown);
    Quad.SetVisible(false);
    EXPECT_EQ(CountPixels(Engine::Graphics::CaptureScreen(), Black), 400 * 200);

    Quad.SetTexture(nullptr);
    EXPECT_FALSE(Renderer.GetMaterial());
    // Taking the texture away drops the material but keeps the mesh.
    EXPECT_EQ(Filter.GetMesh()->GetVertices().size(), 4);
}

TEST_F(SpriteComponentTest, EachQuadGivesBackExactlyTheMaterialThatItTook)
{
    Quad.SetTexture(Art);
    // Setting the same texture twice may count as one hold only, or the single release further
    // down would leave the material held.
    Quad.SetTexture(Art);
    const auto shared = Renderer.GetMaterial();
    Engine::SceneObject& twin = Engine::Instantiate(Quad.GetSceneObject());
    EXPECT_EQ(twin.GetComponent<Engine::MeshRenderer>()->GetMaterial(), shared);

    // Never active, and so never told of its end.
    Quad.GetSceneObject().SetActive(false);
    // A copy of an inactive object is inactive as well. The hold it takes here still has to be
    // given back when it is destroyed.
    Engine::SceneObject& dormant = Engine::Instantiate(Quad.GetSceneObject());
    dormant.GetComponent<SpriteComponent>()->SetTexture(Art);
    Engine::Destroy(&dormant);

    // The stored values no longer match what is shown, so the release has to go by the material
    // that was taken, not by what is stored now.
    Quad.StoreTexture(Wide);
    Quad.StoreMaterial(nullptr);
    Quad.SetTexture(nullptr);
    // The twin still holds the material, although it never called SetTexture itself: copying the
    // object took a hold of its own.
    EXPECT_TRUE(IsHeld(*shared));
    twin.GetComponent<SpriteComponent>()->StoreTexture(nullptr);
    Engine::Destroy(&twin);
    EXPECT_FALSE(IsHeld(*shared));
    // This message would point to a hold given back once too often.
    EXPECT_FALSE(Console.Contains("Unload Shared Material Error"));
}

TEST_F(SpriteComponentTest, ATemplateHasOneFilterAndOneRendererWhicheverOfThemItLists)
{
    Engine::ComponentTypes::Register<SpriteComponent>();
    // The three lists cover neither part present, a renderer listed after the component, and both
    // listed before it. A part that is missing has to be added, and one that is listed must not be
    // doubled.
    for (const char* components :
         {R"({"Type": "SpriteComponent"})", R"({"Type": "SpriteComponent"}, {"Type": "MeshRenderer"})",
          R"({"Type": "MeshFilter"}, {"Type": "MeshRenderer"}, {"Type": "SpriteComponent"})"}) {
        SCOPED_TRACE(components);
        const Engine::Template slice(Json::Parse(std::string(R"({"Components": [)") + components + "]}"));
        Engine::SceneObject& shown = slice.Instantiate();
        EXPECT_EQ(shown.GetComponents<Engine::MeshFilter>().size(), 1);
        EXPECT_EQ(shown.GetComponents<Engine::MeshRenderer>().size(), 1);
        shown.GetComponent<SpriteComponent>()->SetTexture(Wide);
        EXPECT_EQ(shown.GetComponent<Engine::MeshFilter>()->GetMesh()->GetVertices().size(), 4);
    }
    EXPECT_FALSE(Console.Contains("needs a"));
}

} // namespace
} // namespace Trunel
