/*
 * Drives the UI bindings from Lua against a small scene with two generated packages, and checks
 * positions, events, pixels and object lifetimes. UIScene sets up the engine, the camera and the
 * package files; UIBindingsTest then loads the Menu package through a script and publishes its
 * named children as globals, so that a test can say button or card at once. Input is posted or
 * injected first and takes effect in a later Step, which is why many checks are split over several
 * Run calls. The sample sources at the top supply UI objects for the probing of the binding
 * tables.
 */
#include "ScriptTest.h"
#include "bindings/probe/Samples.h"
#include "platform/engine/render/Camera.h"
#include "platform/engine/render/Graphics.h"
#include "platform/engine/render/MeshRenderer.h"
#include "platform/uikit/elements/Container.h"
#include "support/UiPackages.h"
#include "support/resource/TestResources.h"
#include "ui/UIComponent.h"

namespace Trunel {
namespace {

// Some of these objects exist only as results: the erase component is fetched from the card after
// it has been set, and the wrapper and the typing effect are returned by calls on the graph and
// the text. The unpacked children stand last in their call, because Lua cuts a call in any other
// place down to its first value.
const Testing::SampleSource
    UISamples({"UiKit.Element", "UiKit.Container", "UiKit.List", "UiKit.Image", "UiKit.Loader", "UiKit.Package",
               "UiKit.UiKitTexture", "UiKit.UIPanel", "UiKit.Wrapper", "UiKit.TypingEffect", "Trunel.UiKitUtil",
               "Trunel.UiKitLoaderEraseComponent"},
              [](auto&, Testing::Script& script) {
                  script.SetGlobal("uiPackage",
                                   Testing::AddUiPackage("Ui", R"({"Atlases": [{"Name": "a", "Images": ["card.png"]}],
        "Components": [{"Name": "Main", "Children": [
            {"Type": "Loader", "Source": "card"}, {"Type": "List", "Source": "card"}, {"Type": "Graph"},
            {"Type": "Text", "Text": "abc"}, {"Type": "Group"}]}]})"));
                  script.Run(R"(
        local main = UiKit.Element.Create("Ui/Main")
        UiKit.Stage.Root:AddChild(main)
        local card, list, graph, text = table.unpack(main.Children)
        card:SetUiKitLoaderEraseComponent(5, 0.5)
        sample(uiPackage, main, card.Texture, card:GetComponent(Trunel.UiKitLoaderEraseComponent), list:AddItemFromPool())
        sample(graph:SetGraphSceneObject(Engine.SceneObject("Model")), text:TextFieldDoText(1), table.unpack(main.Children)))");
              });

const Testing::SampleSource TouchSamples({"UiKit.EventContext"}, [](auto&, Testing::Script& script) {
    // Static, so that the touch is still there after this function has returned, while the script
    // keeps the context built from it.
    static UiKit::EventContext::Touch touch;
    script.SetGlobal("context", std::make_shared<UiKit::EventContext>(touch, Vector2(10)));
    script.Run("sample(context)");
});

struct UIScene : Testing::TestEngine {
    // Twice the design resolution.
    UIScene() : TestEngine({.ScreenSize = {400, 200}})
    {
        Camera.GetSceneObject().SetTag("MainCamera");
        Camera.SetOrthographic(true);
        Camera.GetTransform().SetPosition({0, 0, -10});
        Resources.Scenes().InitComponent();
        Add<UIComponent>().InitComponent();
        // Matching the width gives a scale of 400 / 200 = 2, so one root unit covers two screen
        // pixels. The expected global numbers in the tests rest on that.
        UiKit::Stage::Get().SetContentScaleFactor({200, 100}, UiKit::ScreenMatchMode::MatchWidth);

        const auto write = [&](const std::string& name, std::string_view json) {
            for (const auto& [path, content] : Testing::UiPackageAssets(name, json))
                Resources.Write(path, content);
        };
        write("Common", R"({"Atlases": [{"Name": "atlas0", "Images": ["red.png", "card.png"]}]})");
        // Menu takes its images from Common, under names such as Common/red, so both packages are
        // written before a test loads anything.
        write("Menu", R"({"Components": [{"Name": "Main", "Size": [200, 100],
            "Controllers": [{"Name": "tab", "Pages": ["a", "b"]}],
            "Transitions": [{"Name": "fade", "Steps": [{"Property": "Alpha", "Duration": 1, "From": [0], "To": [1]}]}],
            "Children": [
                {"Type": "Image", "Name": "button", "Source": "Common/red", "Position": [10, 10]},
                {"Type": "Text", "Name": "title", "Text": "abc", "Position": [0, 60], "Touchable": false},
                {"Type": "Loader", "Name": "card", "Source": "Common/card", "Position": [100, 10]},
                {"Type": "List", "Name": "list", "Source": "Common/red", "Position": [180, 0]},
                {"Type": "Graph", "Name": "holder"}, {"Type": "Group", "Name": "group"}]}]})");
    }

    // Both members have initialisers, so they exist by the time the constructor body above uses
    // them. The TestEngine base, which they need, is built earlier still.
    Testing::TestResources Resources{*this};
    Engine::Camera& Camera = Add<Engine::Camera>();
};

// testing::Test has a private Run of its own, so the using-declaration is needed to make Run mean
// the script's.
class UIBindingsTest : public testing::Test, public UIScene, public Testing::Script {
protected:
    using Script::Run;

    UIBindingsTest()
    {
        SetGlobal("camera", Camera);
        Run(R"(
            ui, Util = Trunel.GameEntry.GetComponent("UIComponent"), Trunel.UiKitUtil
            ui:AddPackageAsync("Assets/Resources/UiKit/Menu/Menu_uik.bytes", Trunel.LoadUIPackageCallbacks(function(_, package)
                main = UiKit.Element.Create(package.Name .. "/Main")
                UiKit.Stage.Root:AddChild(main)
                for _, child in ipairs(main.Children) do _G[child.Name] = child end
            end), nil))");
        // The package loads asynchronously: main and the child globals are set by the callback, so
        // no test can use them before the resources have settled. The Step gives the new elements
        // a frame before the test begins.
        Resources.Settle();
        Step();
    }
};

TEST_F(UIBindingsTest, AChainOfElementsWithoutEndIsRefusedAndLeftAsItWas)
{
    // last and count change only after AddChild has succeeded, so after the error last is the
    // deepest element that got in. A refused element must keep no parent and last no child, while
    // one level up there is still room. The second half nests 255 scene objects, top and 254
    // parts. They are within the limit alone but not below holder, which is itself some levels
    // down.
    Run(R"(
        local last, count = UiKit.Stage.Root, 0
        local ok, message = pcall(function()
            while true do
                local element = UiKit.Container()
                last:AddChild(element)
                chainTop = chainTop or element
                last, count = element, count + 1
            end
        end)
        assert(not ok and message:find("Container.AddChild: Scene objects nest at most 256 levels deep.", 1, true), message)
        assert(count > 200, count)
        local loose = UiKit.Container()
        expectError("Container.AddChildAt: Scene objects nest", function() last:AddChildAt(loose, 0) end)
        expect({loose.Parent, last.ChildCount}, {nil, 0})
        last.Parent:AddChild(loose)
        expect(loose.Parent, last.Parent)

        local top = Engine.SceneObject("Model")
        local bottom = top
        for _ = 2, 255 do bottom = Engine.SceneObject("Part", bottom.Transform) end
        expectError("Scene objects nest", function() holder:SetGraphSceneObject(top) end)
        expect(top.Transform.Parent, nil)
    )");
    // The deepest walks there are, drawing and destroying, still fit on the stack.
    Engine::Graphics::CaptureScreen();
    Run("chainTop:Destroy()");
    Step();
    EXPECT_FALSE(Eval<bool>("Engine.Object.IsAlive(chainTop)"));
}

TEST_F(UIBindingsTest, RequestsTakeCallbacksOrUserDataAndRaiseEvents)
{
    // The expectation follows the requests with no Step between them, so the answers must come
    // within the calls. Comparing UserData with mine tests identity: the very table that was
    // passed in has to come back. Unloading the same sprite twice must raise no error.
    Run(R"(
        local common, heard, mine = "Assets/Resources/UiKit/Common/Common_uik.bytes", {}, {}
        ui.LoadUIPackageSuccess:Add(function(_, e) heard[#heard + 1] = { e.UIPackage.Name, e.UserData == mine } end)
        ui.LoadUITextureSuccess:Add(function(_, e) heard[#heard + 1] = { e.UiKitTexture.Width, e.UserData } end)
        ui.LoadUISpriteFailure:Add(function(_, e) heard[#heard + 1] = { e.SpriteName, e.UserData } end)
        ui:AddPackageAsync(common)
        ui:AddPackageAsync(common, mine)
        ui:LoadPackageTexture(common, "card", 7)
        ui:LoadPackageSprite(common, "nothing", nil, "x")
        expect(heard, { { "Common", false }, { "Common", true }, { 40, 7 }, { "nothing", "x" } })

        ui:LoadPackageSprite(common, "red", Trunel.LoadUISpriteCallbacks(function(_, _, s) sprite = s end), nil)
        ui:UnloadPackageSprite(common, "red", sprite)
        ui:UnloadPackageSprite(common, "red", sprite)
        assert(not Engine.Object.IsAlive(sprite))
        ui:SetPreloadAtlasTailNames(nil))");
}

TEST_F(UIBindingsTest, AClickReachesTheScriptAndCanBePassedOnFromACaptureWidget)
{
    // The capture widget is added last and covers the whole root of 200 by 100, so it lies over
    // the button and gets the click first. Its handler destroys the widget and passes the click on
    // through the same context.
    Run(R"(
        clicks = 0
        button.OnClick:Add(function(context)
            clicks, kept = clicks + 1, context
            expect({ context.Sender.Name, context.X, context.Y }, { "button", 25, 30 })
        end)
        local capture = Util.CreateCaptureBorderWidget()
        expect({ capture.Name, capture:GetWidgetSize() }, { "Capture", 200, 100 })
        UiKit.Stage.Root:AddChild(capture)
        capture.OnClick:Add(function(context)
            capture:Destroy()
            context:SetCustomClicked()
        end))");
    // The button starts at (10, 10) in root units, which is pixel (20, 20), so a stroke at (25,
    // 30) falls on it.
    Testing::PostStroke({{25, 30}});
    Step();
    // In this frame the capture widget alone has heard the click. The button's turn comes a frame
    // later.
    Run("expect(clicks, 0); assert(UiKit.Stage.PointerOnUI)");
    Step();
    // A context is good for the length of its handler; a script that has kept it gets an error on
    // reading it.
    Run("expect(clicks, 1); expectError('X', function() return kept.X end)");
}

// An element has its own space, its parent's, the root's in design units and the screen's in
// pixels. Here main takes its children to the root by x * 0.5 + 10 and y * 0.25 + 20, and the
// screen is the root times 2. The uneven scale makes a swapped axis show.
TEST_F(UIBindingsTest, GeometryHelpersConvertBetweenTheFourSpaces)
{
    // The corner (150, 75) and a pivot in the middle of 100 by 50 put the position at (200, 100).
    // That is 200 * 0.5 + 10 = 110 and 100 * 0.25 + 20 = 45 in the root, and (220, 90) on the
    // screen. The camera's ten units fill 200 pixels, 20 each, so the world point (1, 2) is pixel
    // (200 + 20, 100 - 40), or (110, 30) in the root. Scene objects count y upwards, hence the
    // -10. Without a parent, root position and position are the same.
    Run(R"(
        main.Position, main.Scale = { x = 10, y = 20 }, { x = 0.5, y = 0.25 }
        button:SetPivot({ x = 0, y = 0 }, true)
        button:SetWidgetPivot(0.5, 0.5)
        button:SetWidgetRect(150, 75, 100, 50)
        expect({ button:GetWidgetPosition() }, { 200, 100 })
        expect({ button:GetWidgetPivot() }, { 0.5, 0.5, true })
        expect({ button:GetWidgetRect() }, { 150, 75, 100, 50 })
        expect({ button:GetWidgetRootRect() }, { 85, 38.75, 50, 12.5 })
        expect({ button:GetWidgetGlobalRect() }, { 170, 77.5, 100, 25 })
        expect({ button:GetWidgetRootPosition() }, { 110, 45 })
        expect({ button:LocalToWidgetPosition(card, 0, 0) }, { 100, 90 })
        expect({ button:RootToParentPosition(110, 45) }, { 200, 100 })
        expect({ button:GlobalToParentPosition(220, 90) }, { 200, 100 })

        button:SetWidgetRootRect(20, 30, 40, 10)
        expect({ button:GetWidgetRect() }, { 20, 40, 80, 40 })
        button:SetWidgetGlobalPosition(100, 100)
        expect({ button:LocalToGlobalPosition(0, 0) }, { 100, 100 })
        holder:SetWidgetRootSize(30, 30)
        expect({ holder:GetWidgetSize() }, { 60, 120 })

        -- The camera shows ten units from top to bottom.
        expect({ Util.SceneObjectWorldPosToScreenPos(1, 2) }, { 110, 30 })
        expect({ main:WorldToLocalPosition(1, 2, 0, camera) }, { 200, 40 })
        expect({ main:RootToSceneObjectLocalPosition(card.SceneObject, 65, 25) }, { 10, -10 })

        button:RemoveFromParent()
        button:SetWidgetRootPosition(3, 4)
        expect({ button:GetWidgetPosition() }, { 3, 4 }))");
}

TEST_F(UIBindingsTest, ALongNameIsQuotedInShort)
{
    // The long name is tried both as a whole address and behind a package name, since the error
    // has to shorten it in either place.
    Run(R"(
        local long = string.rep("n", 1000000)
        expectShortError("Element.Create: No package has", UiKit.Element.Create, long)
        expectShortError("Element.Create: No package has", UiKit.Element.Create, "Menu/" .. long)
        expectShortError("Container.PlayTransition: There is no transition", main.PlayTransition, main, long)
        expectShortError("List.AddItemFromPool: No package has", list.AddItemFromPool, list, long)
    )");
}

TEST_F(UIBindingsTest, LookupsListsAndAnimations)
{
    // Unknown names are no error here: lookups answer -1, setting an unknown controller does
    // nothing, and an element that is no group is not taken as one. The list moves its items when
    // its bounds are updated, so last stays at 0 after the plain insertion and goes to 35 once
    // both items ahead of it are laid out.
    Run(R"(
        expect({ main:GetPackageItemName(), button:GetPackageItemName(), title:GetPackageItemName() }, { "Main", "red" })
        expect({ main:GetChildIndexByName("title"), main:GetChildIndexByName("none") }, { 1, -1 })
        main:SetControllerSelectedIndex("tab", 1)
        main:SetControllerSelectedIndex("none", 1)
        expect({ main:GetControllerSelectedIndex("tab"), main:GetControllerSelectedIndex("none") }, { 1, -1 })
        main:SetChildGroup(button, "title")
        assert(button.Group == nil)
        main:SetChildGroup(button, "group")
        assert(button.Group == group)

        local last = list:AddItemFromPoolAndUpdateBounds()
        list:AddItemFromPoolAt("Common/card", 0)
        expect(last.Position.y, 0)
        list:AddItemFromPoolAtAndUpdateBounds(0)
        expect(last.Position.y, 35)

        main:PlayTransition("fade")
        assert(main:IsPlayingAnyAnimation())
        button:TweenSizeTo(30, 40, 1)
        card:TweenTo(UiKit.Tweener(0, 100, 4), UiKit.TweenProperty.X, Engine.FloatCurve({ { x = 0, y = 1 }, { x = 1, y = 0 } }))
        typing = title:TextFieldDoText(0.25, function() typed = true end)
        assert(typing.Printing and not typed))");
    // Four frames of 0.25 make one second, enough for the fade, the resizing and the typing of
    // three letters. The card's tween is a quarter through its 4 seconds, where the falling curve
    // gives 0.75, so x is 75.
    Step(4, 0.25F);
    Run(R"(
        assert(typed and not main:IsPlayingAnyAnimation())
        expect({ button:GetWidgetSize() }, { 30, 40 })
        expect(card.Position.x, 75))");
}

TEST_F(UIBindingsTest, WrappersTexturesSortingLayersAndPanels)
{
    SetGlobal("picture", Testing::DrawUiPicture("green"));
    // The id of a scene object names no texture, so the second call must leave the picture on the
    // card. The script keeps no reference to the created texture, so the collection shows that the
    // card holds on to it. In the panel a hundred units are one world unit, or 20 pixels, which
    // puts (100, 100) right of and below the screen's middle, at (220, 120).
    Run(R"(
        first, second = Engine.SceneObject("First"), Engine.SceneObject("Second")
        assert(holder:SetGraphSceneObjectByInstanceId(0).Target == nil)
        wrapper = holder:SetGraphSceneObject(first)
        wrapper:SetGraphSkeletonWithWrapper(first)
        card:SetUiKitLoaderTextureByInstanceID(Util.CreateTextureReturnInstanceID(0, 0, picture))
        card:SetUiKitLoaderTextureByInstanceID(first:GetInstanceID())
        collectgarbage()
        main:SetAllSceneObjectSortLayer("UI")
        expect(card:GetComponent(Engine.MeshRenderer).SortingLayerName, "UI")

        local sign = Engine.SceneObject("Sign")
        local panel = sign:AddComponent(UiKit.UIPanel)
        panel.Url = "Menu/Main"
        local content = panel.Content
        Util.SetUIPanelCameraByInstance(sign:GetInstanceID(), camera)
        assert(panel.Container.RenderCamera == camera and content:GetChild("list").RenderCamera == camera)
        expect({ content:LocalToGlobalPosition(100, 100) }, { 220, 120 }))");
    Step();
    // The card starts at root (100, 10), which is pixel (200, 20), and is 80 pixels wide, so this
    // pixel lies inside it.
    EXPECT_EQ(Testing::PixelAt(Engine::Graphics::CaptureScreen(), {240, 40}), Testing::Green);
    // The wrapper still has its first target, although it was given the same object twice. A new
    // target then destroys the old one, as the next frame shows.
    Run("assert(wrapper.Target == first); wrapper:SetGraphSceneObjectWithWrapperByInstanceId(second:GetInstanceID())");
    Step();
    Run("assert(wrapper.Target == second and not Engine.Object.IsAlive(first))");
}

TEST_F(UIBindingsTest, InjectedTouchesScratchTheCardAndASwipeReportsItsOffset)
{
    // A sweep touches the 40 units of the card's width from 2 to 38 in steps of 4 and then lifts
    // the finger. InjectTouch counts y from the bottom of the screen, so the global y is turned
    // over.
    Run(R"(
        finishes = 0
        card:SetUiKitLoaderEraseComponent(8, 0.8, function() finishes = finishes + 1 end)
        eraser = card:GetComponent(Trunel.UiKitLoaderEraseComponent)
        function scratch(y)
            local function touch(x, isPressed)
                local globalX, globalY = card:LocalToGlobalPosition(x, y)
                UiKit.Stage.InjectTouch(globalX, Engine.Screen.Height - globalY, isPressed)
            end
            for x = 2, 38, 4 do touch(x, true) end
            touch(38, false)
        end
        scratch(5))");
    Step();
    // One row clears more than 0.4 of the card but does not finish it. The next two rows take it
    // past 0.8, and the callback must run once, not once per touch beyond the limit.
    Run("assert(finishes == 0 and eraser.CurrentPercent > 0.4); scratch(18); scratch(23)");
    Step();
    Run(R"(
        assert(finishes == 1 and eraser.CurrentPercent >= 0.8 and eraser.CurrentPercent < 0.95)
        local gesture = UiKit.SwipeGesture(button)
        gesture.OnAction:Add(function() offset = gesture.Offset end))");
    // The offset spans the stroke from its first point to its last, in root units: (330 - 30) / 2
    // = 150 and (90 - 30) / 2 = 30.
    Testing::PostStroke({{30, 30}, {130, 30}, {330, 90}});
    Step();
    Run("expect(offset, { x = 150, y = 30 })");
}

} // namespace
} // namespace Trunel
