/*
 * Switches the language from scripts and checks the texts in force, the region reported and the
 * order of the replies. The fixture writes a good and a broken language file, adds a
 * LocalizeComponent beside the resources and logs into `heard` both the answer to a call and the
 * component's event. A switch that has to load its file ends as the engine steps, hence the
 * Resources.Settle() between a request and its checks. Other tests drop the request, or destroy
 * the resources, in the middle of a switch.
 */
#include "bindings/ScriptTest.h"
#include "platform/engine/scene/Fields.h"
#include "platform/uikit/Translation.h"
#include "startup/LocalizeComponent.h"
#include "support/resource/TestResources.h"

namespace Trunel {
namespace {

struct Localization : Testing::ScriptTest {
    explicit Localization(const char* startRegion = "")
    {
        Resources.Write("Assets/Resources/Localization/fr.xml", R"(<s><string name="hi">Salut</string></s>)");
        Resources.Write("Assets/Resources/Localization/broken.xml", "<s><string");
        // On the scene object of the other components, as in the start scene.
        auto& component = Resources->GetSceneObject().AddComponent<LocalizeComponent>();
        // The start region is a loaded field, as it would be in a scene, and has to be there
        // before InitComponent.
        Engine::Fields::Load(component, ValueMap{{"Region", startRegion}});
        component.InitComponent();
        // Each event overwrites `lastError`, so a success after a failure sets it back to nil.
        Run(R"(
            localize = Trunel.GameEntry.GetComponent("LocalizeComponent")
            resources = Trunel.GameEntry.GetComponent("ResourceComponent")
            heard = {}
            function answer(isSuccess, region) table.insert(heard, { "answer", isSuccess, region }) end
            localize.SetLocalizeResult:Add(function(_, e)
                table.insert(heard, { "event", e.IsSuccess, e.Region })
                lastError = e.ErrorMessage
            end)
        )");
    }

    // The branch and the text in one, such as "fr:Salut". With the empty region and no text it is
    // ":".
    static std::string Greeting()
    {
        const std::string* text = UiKit::Translation::Find("hi");
        return UiKit::Translation::GetBranch() + ":" + (text ? *text : "");
    }

    Testing::TestResources Resources{*this};
};

TEST_F(Localization, ASwitchLoadsTheTextsAndRefusesOthersMeanwhile)
{
    Run(R"(localize:SetLocalization("fr", answer) localize:SetLocalization("de"))");
    // Read before the load settles, as the success of `fr` would overwrite it.
    EXPECT_EQ(Eval<std::string>("lastError"), "Localization Is Loading");
    Resources.Settle();
    EXPECT_EQ(Greeting(), "fr:Salut");
    EXPECT_THAT(Resources.Held(), testing::IsEmpty());

    // The refusal of `de` comes while `fr` still loads and so is first; within one switch the
    // answer comes before the event. The two later calls, to the region in force and to the empty
    // one, finish inside the call and need no Settle.
    Run(R"(
        expect(heard, { { "event", false, "de" }, { "answer", true, "fr" }, { "event", true, "fr" } })
        localize:SetLocalization("fr")
        localize:SetLocalization("")
        expect({ heard[4], heard[5] }, { { "event", true, "fr" }, { "event", true, "" } })
    )");
    EXPECT_EQ(Greeting(), ":");
}

TEST_F(Localization, AMissingOrBrokenFileLeavesEverythingAsItWas)
{
    // `fr` has to come first: the two failures after it can then be seen to leave its region and
    // text in place.
    for (const std::string region : {"fr", "missing", "broken"}) {
        Run("localize:SetLocalization('" + region + "')");
        Resources.Settle();
        EXPECT_EQ(Eval<bool>("heard[#heard][2]"), region == "fr");
        EXPECT_EQ(Eval<std::string>("localize:GetRegion()"), "fr");
        EXPECT_EQ(Greeting(), "fr:Salut");
    }
    EXPECT_THAT(Resources.Held(), testing::IsEmpty());
}

TEST_F(Localization, ASwitchFromInsideAnAnswerHasTheLastWord)
{
    // The inner call comes while the switch to `fr` is giving its answer. What the outer one still
    // does after that must not bring `fr` back.
    Run(R"(localize:SetLocalization("fr", function() localize:SetLocalization("") end))");
    Resources.Settle();
    EXPECT_EQ(Eval<std::string>("localize:GetRegion()"), "");
    EXPECT_EQ(Greeting(), ":");
}

TEST_F(Localization, EngineUtilSwitchesThroughTheComponentAndReadsItsRegion)
{
    Run(R"(
        local Util = Trunel.EngineUtil
        expect(Util.GetRegion(), "")
        Util.SetLocalization("fr", answer)
        Util.SetLocalization("de")
    )");
    Resources.Settle();
    Run(R"(
        expect(Trunel.EngineUtil.GetRegion(), "fr")
        expect(heard, { { "event", false, "de" }, { "answer", true, "fr" }, { "event", true, "fr" } })
    )");
    EXPECT_EQ(Greeting(), "fr:Salut");
}

TEST_F(Localization, ASwitchAnsweredWithinItsOwnRequestIsOverWhenTheCallReturns)
{
    // A held file is answered inside the request, and the switch's loader goes before the request returns.
    const std::shared_ptr held = Resources.Load("Assets/Resources/Localization/fr.xml");
    Run(R"(
        localize:SetLocalization("fr", answer)
        expect(heard, { { "answer", true, "fr" }, { "event", true, "fr" } })
        localize:SetLocalization("", answer)
    )");
    EXPECT_EQ(Greeting(), ":");
    // Each of the two switches has made two entries; the extra steps would show a reply given
    // twice.
    Step(2);
    Run(R"(expect(#heard, 4))");
}

TEST_F(Localization, ASwitchWhoseRequestTheResourcesDropIsAnsweredAndLetsTheNextOneIn)
{
    // Initialising the resources again drops the request in flight. The switch must then end as a
    // failure, or the next one would be refused as still loading.
    Run(R"(
        localize:SetLocalization("fr", answer)
        resources:InitComponent()
    )");
    ASSERT_TRUE(StepUntil([&] { return Eval<int>("#heard") == 2; }));
    Run(R"(
        expect(heard, { { "answer", false, "fr" }, { "event", false, "fr" } })
        expect(lastError, "The ResourceComponent dropped the request.")
        localize:SetLocalization("fr", answer)
    )");
    Resources.Settle();
    Run(R"(expect({ heard[3], heard[4] }, { { "answer", true, "fr" }, { "event", true, "fr" } }))");
    EXPECT_EQ(Greeting(), "fr:Salut");
}

// One case of the test below, as pieces of Lua source that are joined into its scripts.
struct Destruction {
    const char* Victim;
    // Statements that begin a switch and lead to a call of `destroy()`, as an answer, as an event
    // handler or directly.
    const char* Destroyer;
    // Text that the error raised by LaterCall must hold.
    const char* Member;
    const char* LaterCall;
    /// What the fixture's callbacks have heard once the switches are over, and the last error among it.
    const char* Heard;
    const char* LastError = "nil";
};

struct LocalizationDestroyingTheResources : Localization, testing::WithParamInterface<Destruction> {};

TEST_P(LocalizationDestroyingTheResources, LeavesLuaErrorsNamingTheMember)
{
    // `destroyed` is set only after the destruction has returned, so the wait below does not end
    // on one that raised an error.
    Run(std::string("victim = ") + GetParam().Victim + R"(
        function destroy() Engine.Object.DestroyImmediate(victim) destroyed = true end
    )" + GetParam().Destroyer);
    // No switch is left waiting for resources that have gone.
    const std::string isOver = std::string("destroyed and #heard == #") + GetParam().Heard;
    ASSERT_TRUE(StepUntil([&] { return Eval<bool>(isOver); }));
    Run(std::string("expect(heard, ") + GetParam().Heard + ") expect(lastError, " + GetParam().LastError + ")");
    // And again: the first refusal leaves nothing half begun.
    for (int call = 0; call < 2; ++call)
        Run(std::string("expectError('") + GetParam().Member + "', function() " + GetParam().LaterCall + " end)");
}

// The event alone, for the cases that do not pass `answer` to the switch.
constexpr const char* HeardFr = R"({ { "event", true, "fr" } })";
// The inner quotes belong to the value, as it is pasted into the script as a Lua string.
constexpr const char* NoResources = R"("The start scene has no ResourceComponent.")";

// `resources.SceneObject` takes the LocalizeComponent along, since the fixture puts it on the same
// object. In the last case the switch to the empty region needs no resources and still succeeds,
// so `lastError` ends as nil.
INSTANTIATE_TEST_SUITE_P(
    Answers, LocalizationDestroyingTheResources,
    testing::Values(Destruction{"resources", "localize:SetLocalization('fr', destroy)", "ResourceComponent.LoadAsset",
                                "resources:LoadAsset('x', 0, nil, nil)", HeardFr},
                    Destruction{"resources", "localize.SetLocalizeResult:Add(destroy) localize:SetLocalization('fr')",
                                "LocalizeComponent.SetLocalization", "localize:SetLocalization('de')", HeardFr},
                    Destruction{"resources.SceneObject", "localize:SetLocalization('fr', destroy)",
                                "LocalizeComponent.SetLocalization", "localize:SetLocalization('de')", HeardFr},
                    // The load in progress goes with the resources, and is answered all the same.
                    Destruction{"resources", "localize:SetLocalization('fr', answer) destroy()",
                                "LocalizeComponent.SetLocalization", "localize:SetLocalization('de')",
                                R"({ { "answer", false, "fr" }, { "event", false, "fr" } })", NoResources},
                    Destruction{"resources",
                                "localize:SetLocalization('fr', answer) localize:SetLocalization('de', destroy)",
                                "LocalizeComponent.SetLocalization", "localize:SetLocalization('de')",
                                R"({ { "event", false, "de" }, { "answer", false, "fr" }, { "event", false, "fr" } })",
                                NoResources},
                    Destruction{"resources",
                                "localize:SetLocalization('fr', answer) destroy() localize:SetLocalization('', answer)",
                                "LocalizeComponent.SetLocalization", "localize:SetLocalization('de')",
                                R"({ { "answer", false, "fr" }, { "event", false, "fr" }, { "answer", true, "" },
                                     { "event", true, "" } })"}));

struct LocalizedStart : Localization {
    LocalizedStart() : Localization("fr") {}
};

TEST_F(LocalizedStart, TakesThePlaceOfALoadInProgress)
{
    // InitLocalization goes to the region in the field, `fr`. Unlike a second SetLocalization it
    // is not refused but takes over, and the switch to `broken` gets neither an answer nor an
    // event.
    Run(R"(localize:SetLocalization("broken", answer) localize:InitLocalization(answer))");
    Resources.Settle();
    Run(R"(expect(heard, { { "answer", true, "fr" }, { "event", true, "fr" } }))");
    EXPECT_EQ(Greeting(), "fr:Salut");
    EXPECT_THAT(Resources.Held(), testing::IsEmpty());
}

} // namespace
} // namespace Trunel
