/*
 * Lets Lua scripts draw into a small render texture and read single pixels back, so the tests
 * check real output and not just property values. The fixture sets up the camera, a green dot
 * texture and seenAt(x, y), which renders a new frame before it reads. Drawing tests compare a
 * pixel with green or with the background colour. Others feed extreme values, which must end in a
 * script error or a harmless frame, or post input events and read them after a step.
 */
#include "ScriptTest.h"
#include "platform/engine/input/Input.h"
#include "support/resource/TestResources.h"

namespace Trunel {
namespace {

class RenderBindingsTest : public Testing::ScriptTest {
protected:
    RenderBindingsTest()
    {
        // The view is 2 * 0.04 = 0.08 units high over 8 pixels, so a pixel is 0.01 units wide and
        // the one-pixel dot fills just one. The tag makes this camera the one that Camera.Main
        // finds in seenAt.
        Run(R"(
            local eye = Engine.SceneObject("Eye")
            eye.Tag = "MainCamera"
            eye.Transform.Position = {x = 0, y = 0, z = -10}
            camera = eye:AddComponent(Engine.Camera)
            camera.Orthographic = true
            camera.OrthographicSize = 0.04
            camera.TargetTexture = Engine.RenderTexture(8, 8)

            green = {r = 0, g = 1, b = 0, a = 1}
            dot = Engine.Texture2D(1, 1)
            dot:SetPixel(0, 0, green)
            function seenAt(x, y)
                Engine.Camera.Main:Render()
                return camera.TargetTexture:GetPixel(x, y)
            end)");
    }
};

TEST_F(RenderBindingsTest, AScriptDrawsSpritesAndQuadsAndReadsThemBack)
{
    const Testing::TestResources resources(*this);
    // The camera stands at z = -10, so a depth of 10 puts the sprite at z = 0, with its lower left
    // corner on the corner of pixel (1, 6). The quad stays at the origin, the middle of the
    // picture. Pivot (1, 0) is its lower right corner, so it covers the pixel left of and above
    // the middle: (3, 4). Setting Texture to nil does not take the green away.
    Run(R"(
        local sprite = Engine.SceneObject("Sprite"):AddComponent(Engine.SpriteRenderer)
        sprite.Sprite = Engine.Sprite(dot, {x = 0, y = 0, width = 1, height = 1}, {x = 0, y = 0})
        sprite.Transform.Position = camera:ScreenToWorldPoint({x = 1, y = 6, z = 10})
        expect(seenAt(1, 6), green)

        local object = Engine.SceneObject("Quad")
        object:AddComponent(Engine.MeshFilter)
        object:AddComponent(Engine.MeshRenderer)
        local quad = object:AddComponent(Trunel.SpriteComponent)
        quad:SetMaterial(Engine.Material(Engine.Shader.Find("Opaque")))
        quad:SetTexture(dot)
        quad:SetPivot(1, 0)
        quad.Texture = nil
        expect(seenAt(3, 4), green)
        quad:SetVisible(false)
        expect(seenAt(3, 4), camera.BackgroundColor))");
}

TEST_F(RenderBindingsTest, ASpriteAddedAnyWayHasTheFilterAndRendererThatItDrawsWith)
{
    const Testing::TestResources resources(*this);
    // Each way holds a name, the components given beforehand and a function that returns the
    // sprite component. TryAddComponent and GetOrAddComponent return the component second, hence
    // select(2, ...). The clone destroys its original, which would otherwise draw at the same
    // pixel, and the loop then goes on with the clone's own object. Each object is destroyed at
    // the end of its turn, so that the next way cannot pass on a pixel left by the last one.
    Run(R"(
        local function add(object) return object:AddComponent(Trunel.SpriteComponent) end
        local ways = {
            { "plain", {}, add },
            { "with a filter", { Engine.MeshFilter }, add },
            { "with a renderer", { Engine.MeshRenderer }, add },
            { "through TryAddComponent", {}, function(object)
                return select(2, object:TryAddComponent(Trunel.SpriteComponent)) end },
            { "through GetOrAddComponent", {}, function(object)
                return select(2, object:GetOrAddComponent(Trunel.SpriteComponent)) end },
            { "inactive, and used before it wakes", {}, function(object)
                object:SetActive(false)
                local quad = add(object)
                quad:SetTexture(dot)
                object:SetActive(true)
                return quad
            end },
            { "as a clone of one", {}, function(object)
                add(object)
                local twin = Engine.Object.Instantiate(object)
                Engine.Object.DestroyImmediate(object)
                return twin:GetComponent(Trunel.SpriteComponent)
            end },
        }
        for _, way in ipairs(ways) do
            local name, given, make = table.unpack(way)
            local object = Engine.SceneObject(name)
            for _, type in ipairs(given) do object:AddComponent(type) end
            local quad = make(object)
            object = quad.SceneObject
            assert(quad.ActiveAndEnabled, name)
            for _, type in ipairs{ Engine.MeshFilter, Engine.MeshRenderer } do
                assert(#object:GetComponents(type) == 1, name)
            end
            quad:SetMaterial(Engine.Material(Engine.Shader.Find("Opaque")))
            quad:SetTexture(dot)
            quad:SetPivot(1, 0)
            assert(seenAt(3, 4).g == 1, name)
            quad:SetVisible(false)
            expect(seenAt(3, 4), camera.BackgroundColor)
            Engine.Object.DestroyImmediate(object)
        end)");
    // Adding the filter and renderer must also be quiet, for instance when one of them was there
    // before.
    EXPECT_FALSE(Console.Contains("needs a"));
}

TEST_F(RenderBindingsTest, WildValuesRaiseErrorsOrDrawNothing)
{
    // A texture of 2^30 by 2^30 would have 2^60 pixels, so it must be refused before memory is
    // asked for. The name of a million letters checks that an error quoting it stays short. The
    // line's material samples the very texture that the camera draws into. NaN, infinity, -1e38, 0
    // and 1 then go through both projections, ten frames in all. The last frame is drawn after the
    // dot and the render target have been destroyed while still in use.
    Run(R"(
        expectError("cannot be", Engine.Texture2D, 1 << 30, 1 << 30)
        expectError("outside", dot.GetPixel, dot, -1, 0)
        expectError("needs a texture", Engine.Sprite, nil)
        local named = Engine.SceneObject(string.rep("r", 1000000)):AddComponent(Engine.MeshRenderer)
        expectShortError("GetOwnMaterial: The renderer of", named.GetOwnMaterial, named, 3)

        local object = Engine.SceneObject("Things")
        local sprite, line = object:AddComponent(Engine.SpriteRenderer), object:AddComponent(Engine.LineRenderer)
        local label = object:AddComponent(Engine.TextLabel)
        sprite.Sprite, label.Text, label.FontSize = Engine.Sprite(dot), "\xff\0x", 1 << 30
        line.Material = Engine.Material()
        line.Material.MainTexture = camera.TargetTexture
        for _, wild in ipairs{0 / 0, math.huge, -1e38, 0, 1} do
            for _, isOrthographic in ipairs{true, false} do
                camera.Orthographic, camera.OrthographicSize, camera.FieldOfView = isOrthographic, wild, wild
                sprite.Size, line.Width = {x = wild, y = 1}, wild
                line.Positions = {{x = 0, y = 0, z = 0}, {x = wild, y = 1, z = wild}}
                camera:Render()
            end
        end
        Engine.Object.DestroyImmediate(dot)
        Engine.Object.DestroyImmediate(camera.TargetTexture)
        camera:Render())");
}

TEST_F(RenderBindingsTest, AScriptReadsTheMouseAndAnyKey)
{
    // Posted input is read after the step that follows it.
    Engine::Input::PostMouseMove({3, 4});
    Engine::Input::PostMouseButton(Engine::MouseButton::Left, true);
    Engine::Input::PostKey(Engine::KeyCode{'w'}, true);
    Step();
    // A letter's key code equals its character code, so string.byte("w") works as a key.
    Run(R"(
        local Input = Engine.Input
        expect(Input.MousePosition, {x = 3, y = 4})
        assert(Input.WasMouseButtonPressed(Engine.MouseButton.Left))
        assert(Input.IsKeyHeld(string.byte("w")) and not Input.IsKeyHeld(Engine.KeyCode.UpArrow)))");
}

} // namespace
} // namespace Trunel
