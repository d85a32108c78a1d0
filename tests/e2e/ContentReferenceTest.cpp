/*
 * Takes the examples out of docs/content.md, builds a project from them and lets a script in the
 * player check that they load. What the page doesn't supply, such as pictures and a sound, is
 * generated here. A change to the page can therefore fail this test, and names used in the
 * examples have to agree with the files written and with the script.
 */
#include "e2e/Game.h"
#include "platform/base/File.h"
#include "platform/engine/render/Image.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

namespace Trunel::Testing {
namespace {

using testing::HasSubstr;

/// The first block of the given language under a heading of docs/content.md, as a newcomer would copy it.
std::string DocumentedBlock(std::string_view heading, std::string_view language)
{
    const std::string page{File::ReadAll(TRUNEL_SOURCE_DIR "/docs/content.md").Text()};
    const std::string fence = fmt::format("```{}\n", language);
    // The line breaks around the heading make it match as a whole line, not as part of a longer
    // one.
    const size_t section = page.find(fmt::format("\n{}\n", heading));
    const size_t begin = page.find(fence, section);
    const size_t end = page.find("```", begin + fence.size());
    const size_t nextSection = page.find("\n## ", section + 1);
    // All searches are judged here together, because a search that starts from npos just fails as
    // well. In the last section nextSection is npos, which is larger than any position, so the
    // block is accepted. A block that begins after the next heading belongs to another section and
    // is refused.
    if (section == std::string::npos || begin == std::string::npos || end == std::string::npos || begin > nextSection)
        throw std::runtime_error(fmt::format("docs/content.md has no {} block under \"{}\"", language, heading));
    // Leaves out both fences but keeps the line break at the end of the block.
    return page.substr(begin + fence.size(), end - begin - fence.size());
}

std::string Png(int width, int height, Engine::Pixel fill)
{
    return std::string(Engine::Image({width, height}, fill).EncodePng().Text());
}

/// A tenth of a second of silence, 16-bit mono PCM.
std::string Wav()
{
    constexpr std::uint32_t rate = 22050;
    // A tenth of 22050 samples is 2205, and at two bytes each that makes 4410 bytes.
    constexpr std::uint32_t dataSize = rate / 10 * 2;
    std::string file;
    // Appends the lowest `size` bytes of a value, lowest first, as WAV wants them. The rate 22050
    // is 0x5622 and becomes 22 56 00 00.
    const auto put = [&](std::uint32_t value, int size) {
        for (int i = 0; i < size; ++i)
            file += static_cast<char>((value >> (8 * i)) & 0xFF);
    };
    file += "RIFF";
    // The size counts everything after this field: 36 more bytes of header and the samples, 4446
    // in all.
    put(36 + dataSize, 4);
    file += "WAVEfmt ";
    // The format block has 16 bytes: PCM as type 1, one channel, the sample rate, the bytes per
    // second, the bytes per sample and the bits per sample.
    put(16, 4);
    put(1, 2);
    put(1, 2);
    put(rate, 4);
    put(rate * 2, 4);
    put(2, 2);
    put(16, 2);
    file += "data";
    put(dataSize, 4);
    file.append(dataSize, '\0');
    return file;
}

// The script checks what each example made, and quits, also when something fails to load.
constexpr std::string_view CheckingScript = R"lua(
GameMain = {}

local function quit() Trunel.GameEntry.GetComponent("BaseComponent"):ExitGame() end
local function check(condition, what)
    if not condition then print("Wrong: " .. what) end
end
local function fail(_, message)
    print("Wrong: " .. message)
    quit()
end

function GameMain:ReportError(text) fail(nil, text) end

function GameMain:Init()
    local eye = Engine.SceneObject("Camera")
    eye:AddComponent(Engine.Camera)
    local scenes = Trunel.GameEntry.GetComponent("SceneComponent")
    local resources = Trunel.GameEntry.GetComponent("ResourceComponent")
    local ui = Trunel.GameEntry.GetComponent("UIComponent")
    local localize = Trunel.GameEntry.GetComponent("LocalizeComponent")
    local menu
    local pending = 3
    local function finish()
        pending = pending - 1
        if pending > 0 then return end
        localize:SetLocalization("en", function(isSuccess, _, message)
            check(isSuccess, "the translation loads: " .. tostring(message))
            check(menu:GetChild("start"):GetChild("title").Text == "Start", "the start button is translated")
            print("Checked")
            quit()
        end)
    end

    scenes:LoadScene("Assets/Resources/Docs/Docs.scene", 0, Trunel.LoadSceneCallbacks(function()
        local lamp = Engine.SceneObject.Find("Lamp")
        check(lamp and lamp:GetComponent(Engine.SpriteRenderer).Sprite ~= nil, "the lamp has its sprite")
        check(lamp and lamp.Transform.Position.y == 1, "the lamp is in its place")
        Trunel.TweenUtil.LoadCurveFromScene {"Preset"}
        finish()
    end, fail), nil)

    ui:AddPackageAsync("Assets/Resources/UiKit/Menu/Menu_uik.bytes", Trunel.LoadUIPackageCallbacks(function()
        menu = UiKit.Element.Create("Menu/Main")
        UiKit.Stage.Root:AddChild(menu)
        menu:PlayTransition("enter")
        menu:GetChild("goods"):AddItemFromPool():GetChild("title").Text = "100"
        finish()
    end, fail), nil)

    resources:LoadAsset("Assets/Resources/Knight/Knight.template", 0, nil, Trunel.LoadAssetCallbacks(function(_, template)
        local knight = Engine.Object.Instantiate(template)
        Trunel.SkeletonUtil.SetAnimationNameByInstanceID(knight:GetInstanceID(), "walk", 1)
        finish()
    end, fail), nil)
end
)lua";

struct ContentReference : testing::Test, Game {};

TEST_F(ContentReference, TheExamplesOfEachFormatPackAndLoad)
{
    // The script starts three loads at once, for the scene, the UI package and the knight. Each
    // calls finish, and the third call loads the translation, so the check of the translated
    // button comes last. A failed load prints "Wrong" and quits, so the run doesn't wait for the
    // remaining ones.
    Write("Lua/main.lua", CheckingScript);
    Write("Assets/Resources/Art/Lamp.png", Png(32, 64, {255, 200, 0, 255}));
    Write("Assets/Resources/Art/Lamp.sprite", R"({ "Texture": "Assets/Resources/Art/Lamp.png" })");
    // The first block is an object of its own, while the second is a component and needs an object
    // around it. The script looks up that object's tweens by the name "Preset". Doubled braces are
    // fmt's way to write a single one.
    Write("Assets/Resources/Docs/Docs.scene",
          fmt::format(R"({{ "Objects": [ {}, {{ "Name": "Preset", "Components": [ {} ] }} ] }})",
                      DocumentedBlock("## Scenes and templates", "json"),
                      DocumentedBlock("## Sounds, colliders and tween presets", "json")));

    Write("Assets/Resources/UiKit/Menu/Menu.uikit", DocumentedBlock("## UI packages", "json"));
    // The pictures only have to exist and to decode, so they all get the same plain colour.
    for (const char* image : {"button", "logo", "logo@en", "card", "pole"})
        Write(fmt::format("Assets/Resources/UiKit/Menu/{}.png", image), Png(64, 32, {90, 120, 200, 255}));
    Write("Assets/Resources/UiKit/Menu/click.wav", Wav());
    Write("Assets/Resources/UiKit/Common/Common.uikit", R"({ "Components": [ { "Name": "Row", "Size": [300, 40],
        "Children": [ { "Type": "Text", "Name": "title", "Size": [300, 40] } ] } ] })");
    Write("Assets/Resources/Localization/en.xml", DocumentedBlock("## Translations", "xml"));

    // The script plays "walk" on this skeleton, so the example on the page must keep an animation
    // of that name.
    Write("Assets/Resources/Knight/Knight.skeleton", DocumentedBlock("## Skeletons", "json"));
    Write("Assets/Resources/Knight/Knight.png", Png(64, 64, {200, 50, 50, 255}));
    Write("Assets/Resources/Knight/Knight.material",
          R"({ "Shader": "Flash", "Texture": "Assets/Resources/Knight/Knight.png" })");
    Write("Assets/Resources/Knight/Knight.template", R"({ "Components": [
        { "Type": "SkeletonAnimation", "Data": "Assets/Resources/Knight/Knight.skeleton" } ] })");

    Publish();
    const std::string console = Play();
    EXPECT_THAT(console, HasSubstr("Checked"));
    // A failed check prints "Wrong" and the script goes on, so "Checked" alone doesn't prove
    // success. Warnings count as failures too.
    EXPECT_THAT(console, testing::Not(testing::ContainsRegex(R"(Wrong|\[Error\]|\[Warning\])")));
}

} // namespace
} // namespace Trunel::Testing
