/*
 * A table of Lua cases sends requests that must fail, and each answer is compared with an exact
 * text that quotes the value asked for. The constructor sets up the components and then runs the
 * table. For every case and value the test calls ask, which empties `heard` and makes the request,
 * lets the resources settle, and calls check. Callbacks and event handlers write their messages
 * into `heard`, and check wants the same text from every source the case names.
 */
#include "bindings/ScriptTest.h"
#include "kernel/core/BaseComponent.h"
#include "startup/LocalizeComponent.h"
#include "support/UiPackages.h"
#include "support/resource/TestResources.h"
#include "ui/UIComponent.h"

#include <fmt/format.h>

namespace Trunel {
namespace {

/// Each case asks with one value, names the callback and the events that answer it, and gives the answer's text with
/// "%s" for the value as the answer quotes it (within `quoted`, when the request makes more of it).
constexpr std::string_view Cases = R"lua(
    resources = Trunel.GameEntry.GetComponent("ResourceComponent")
    scenes = Trunel.GameEntry.GetComponent("SceneComponent")
    ui = Trunel.GameEntry.GetComponent("UIComponent")
    localize = Trunel.GameEntry.GetComponent("LocalizeComponent")
    local common = "Assets/Resources/UiKit/Common/Common_uik.bytes"
    local noImage = "Load UiKitTexture Errro: " .. common .. " No Such UiKitTexture %s!"

    heard = {}
    local function callback(position) return function(...) heard.callback = select(position, ...) end end
    for source, component in pairs({LoadAssetFailure = resources, LoadAssetFromLuaFailure = resources,
                                    LoadSceneFailure = scenes, UnloadSceneFailure = scenes,
                                    LoadUIPackageFailure = ui, LoadUISpriteFailure = ui, LoadUITextureFailure = ui,
                                    SetLocalizeResult = localize}) do
        component[source]:Add(function(_, e) heard[source] = e.ErrorMessage end)
    end

    cases = {
        {"LoadAsset", {"callback", "LoadAssetFailure"}, missing, function(value)
            resources:LoadAsset(value, 0, nil, Trunel.LoadAssetCallbacks(nil, callback(2)), nil) end},
        {"LoadAssetFromLua", {"LoadAssetFailure", "LoadAssetFromLuaFailure"}, missing, function(value)
            resources:LoadAssetFromLua(value) end},
        {"LoadScene", {"callback"}, "Load Scene Error: Scene Path %s is Invalid!", function(value)
            scenes:LoadScene(value, 0, Trunel.LoadSceneCallbacks(nil, callback(2)), nil) end},
        {"LoadScene of an asset", {"callback", "LoadSceneFailure"}, missing, function(value)
            scenes:LoadScene("Assets/" .. value, 0, Trunel.LoadSceneCallbacks(nil, callback(2)), nil) end,
         quoted = "Assets/%s"},
        {"UnloadScene", {"callback"}, "Unload Scene Error: Scene Path %s is Invalid!", function(value)
            scenes:UnloadScene(value, Trunel.UnloadSceneCallbacks(nil, callback(2)), nil) end},
        {"UnloadScene while it loads", {"callback", "UnloadSceneFailure"}, "Unload Scene Error: Scene %s is Loading!",
         function(value)
            scenes:LoadScene("Assets/" .. value)
            scenes:UnloadScene("Assets/" .. value, Trunel.UnloadSceneCallbacks(nil, callback(2)), nil) end,
         quoted = "Assets/%s"},
        {"AddPackageAsync", {"callback", "LoadUIPackageFailure"}, missing, function(value)
            ui:AddPackageAsync(value, Trunel.LoadUIPackageCallbacks(nil, callback(2)), nil) end},
        {"LoadPackageSprite of a package", {"callback", "LoadUISpriteFailure"}, missing, function(value)
            ui:LoadPackageSprite(value, "red", Trunel.LoadUISpriteCallbacks(nil, callback(3)), nil) end},
        {"LoadPackageSprite", {"callback", "LoadUISpriteFailure"}, noImage, function(value)
            ui:LoadPackageSprite(common, value, Trunel.LoadUISpriteCallbacks(nil, callback(3)), nil) end},
        {"LoadPackageTexture of a package", {"callback", "LoadUITextureFailure"}, missing, function(value)
            ui:LoadPackageTexture(value, "red", Trunel.LoadUITextureCallbacks(nil, callback(3)), nil) end},
        {"LoadPackageTexture", {"callback", "LoadUITextureFailure"}, noImage, function(value)
            ui:LoadPackageTexture(common, value, Trunel.LoadUITextureCallbacks(nil, callback(3)), nil) end},
        {"SetLocalization", {"callback", "SetLocalizeResult"}, missing, function(value)
            localize:SetUILocalizeRootPath(value)
            localize:SetLocalization("fr", callback(3)) end,
         quoted = "%s/fr.xml"},
    }

    function ask(index, value)
        heard = {}
        cases[index][4](value)
    end

    -- A long value is quoted by its head and its length; a short one as it was.
    local function excerpt(text)
        return #text <= 256 and text or ("%s... (%d bytes)"):format(text:sub(1, 256), #text)
    end

    function check(index, value)
        local name, sources, answer, _ = table.unpack(cases[index])
        local expected = answer:format(excerpt((cases[index].quoted or "%s"):format(value)))
        for _, source in ipairs(sources) do
            local got = heard[source]
            if got ~= expected or #got >= 8192 then
                error(("%s, %s, a value of %d bytes: %s"):format(name, source, #value,
                    got and ("%d bytes: %s"):format(#got, got:sub(1, 400)) or "no answer"))
            end
        end
    end
)lua";

/// Every request of a script that fails with its value in the answer. The parameter is whether the editing mode is on.
class FailureAnswers : public Testing::ScriptTest, public testing::WithParamInterface<bool> {
protected:
    FailureAnswers()
    {
        // The mode is set before the resources are set up, because it decides which loader answers
        // and so which wording of `missing` is expected below.
        Add<BaseComponent>().SetEditorResourceMode(GetParam());
        Resources.emplace(*this);
        // The package exists and has an image, so a request for another image in it fails on the
        // image. The cases "of a package" ask for "red" in a package that is not there and fail
        // earlier.
        for (const auto& [path, content] : Testing::UiPackageAssets("Common", R"({"Atlases": [
                {"Name": "atlas0", "Images": ["red.png"]}]})"))
            Resources->Write(path, content);
        // The UI and localize components must be in place before Cases runs, as that script looks
        // them up and adds its handlers to their events.
        Add<UIComponent>().InitComponent();
        Resources->Component().GetSceneObject().AddComponent<LocalizeComponent>().InitComponent();
        // The cases copy `missing` into their table as it is built, so it has to be set before
        // Cases runs. Its "%s" stays in the text until check fills it in.
        SetGlobal("missing", GetParam() ? "Local Resource Task Load Error: No Such Asset: %s"
                                        : "Stream Asset Load Error: Asset %s Load From Resources Failed!");
        // callback(n) keeps the n-th argument of a call, since the callbacks get their message in
        // different places: second for an asset or a scene, third for a sprite, a texture or a
        // localization.
        Run(Cases);
    }

    // Optional because it is built from the fixture itself, after BaseComponent has been added. As
    // a member of the derived class it is destroyed before the ScriptTest it was built on.
    std::optional<Testing::TestResources> Resources;
};

TEST_P(FailureAnswers, QuoteALongValueByItsHeadAndLengthAndAShortOneAsItWas)
{
    // A million bytes is far above the 256 that are quoted. With the prefix of the "Assets/%s"
    // cases the value has 1000007 bytes, and the head is made of the 7 of the prefix and 249 of
    // the value. check also wants the whole message to stay below 8192 bytes.
    Run("long = string.rep('p', 1000000)");
    // The count comes from the script, so a case added to the table is run without a change here.
    // Lua tables start at 1, hence the bounds of the loop.
    const int count = Eval<int>("#cases");
    for (int index = 1; index <= count; ++index) {
        // These are Lua expressions put into the call as they stand: the name of the global set
        // above and a quoted literal.
        for (const char* value : {"long", "'nowhere'"}) {
            Run(fmt::format("ask({}, {})", index, value));
            // Loads may answer after ask has returned. Without settling, check could find no
            // answer, and a late one would land in the `heard` of the next request. The settling
            // must not move into ask's case either: "UnloadScene while it loads" needs its load to
            // be still under way.
            Resources->Settle();
            Run(fmt::format("check({}, {})", index, value));
        }
    }
}

// The suite runs once with the editing mode off, named "Archive", and once with it on, named
// "BuiltIn".
INSTANTIATE_TEST_SUITE_P(Modes, FailureAnswers, testing::Bool(),
                         [](const auto& mode) { return mode.param ? "BuiltIn" : "Archive"; });

} // namespace
} // namespace Trunel
