/*
 * Registers tweens under ids and objects, advances them by chosen frame times, and checks where
 * the bodies are and what the registry still knows. The helpers make one-second linear tweens and
 * scene presets, so positions follow directly from the elapsed time. Several tests call back into
 * the registry from a tween's own callbacks, where entries are removed, added or rebuilt in the
 * middle of a request. The later tests go through TweenUtil, which works on the same registry by
 * instance id.
 */
#include "kernel/core/QoException.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/TransformTweens.h"
#include "presentation/tween/TweenComponent.h"
#include "presentation/tween/TweenUtil.h"
#include "support/Near.h"
#include "support/TestEngine.h"

#include <gmock/gmock.h>

namespace Trunel {
namespace {

using Engine::SceneObject;
using Testing::Near;
using Tweens::TweenEvent;
using Tweens::TweenPreset;

struct TweenRegistryTest : testing::Test, Testing::TestEngine {
    TweenRegistryTest() { Component.InitComponent(); }

    // The registry is fetched anew on every call, because InitComponent can put another one in its
    // place while a test runs.
    TweenManager& Registry() const { return Component.GetTweenManager(); }

    std::shared_ptr<Tweens::Tween> Slide(float x) const
    {
        auto tween = Tweens::Move(Body, {x, 0, 0}, 1);
        // With the linear ease, x after a given time is a plain fraction of the way.
        tween->SetEase(Tweens::Ease::Linear);
        return tween;
    }

    static TweenPreset& AddPreset(const std::string& name, float duration)
    {
        auto& preset = SceneObject::Create(name).AddComponent<TweenPreset>();
        preset.Duration = duration;
        return preset;
    }

    TweenComponent& Component = Add<TweenComponent>();
    SceneObject& Unit = SceneObject::Create("Unit");
    Engine::Transform& Body = Unit.GetTransform();
    const int Id = Unit.GetInstanceID();
};

TEST_F(TweenRegistryTest, AnObjectHasOneTweenWhichLeavesHoweverItIsKilled)
{
    const auto first = Slide(8);
    // Replacing a tween neither completes it nor runs its kill callback, so both callbacks fail
    // the test if they are heard.
    first->SetCallback(TweenEvent::Complete, [] { ADD_FAILURE() << "completed"; });
    first->SetCallback(TweenEvent::Kill, [] { ADD_FAILURE() << "kept its kill callback"; });
    EXPECT_EQ(Registry().AddObjectTween(Unit, first), 1);
    Step(1, 0.5F);
    // The temporary pointer is gone after this statement, and the tween lives on because it is
    // held elsewhere. Watching it weakly shows later that nobody keeps it once it has completed.
    std::weak_ptr<Tweens::Tween> second = Slide(0);
    EXPECT_EQ(Registry().AddObjectTween(Unit, second.lock()), 2);
    EXPECT_EQ(Registry().GetTween(1), nullptr);
    EXPECT_EQ(Registry().GetTweenByObject(Unit), second.lock());
    Step(1, 0.25F);
    // The first tween got to 4 in half a second. The second then covers a quarter of the way from
    // 4 to 0.
    EXPECT_EQ(Body.GetPosition().x, 3);
    Step(1, 1);
    EXPECT_TRUE(second.expired());

    const auto cleared = Slide(1);
    Registry().AddObjectTweenByID(0, cleared);
    // This tween belongs to no object. Its removal must not touch the entry of object id 0, which
    // is in real use here.
    Registry().GetTween(Registry().AddTween(Slide(1)))->Kill();
    EXPECT_EQ(Registry().GetTweenByObjectID(0), cleared) << "a tween without an object took the entry of id 0";
    Registry().ClearAllTweens();
    EXPECT_TRUE(cleared->IsKilled());
    // Four ids have been handed out so far, and clearing the registry does not start them again.
    EXPECT_EQ(Registry().AddTween(Slide(1)), 5);
    EXPECT_THROW(Registry().AddTween(nullptr), QoException);
}

TEST_F(TweenRegistryTest, ACallbackMayReplaceItsOwnTweenWithoutLosingTheSuccessor)
{
    for (const TweenEvent event : {TweenEvent::Update, TweenEvent::Complete}) {
        std::shared_ptr<Tweens::Tween> successor;
        const auto tween = Slide(8);
        Registry().AddObjectTween(Unit, tween);
        // Both events run inside the tween's own update, so the registry must cope with losing the
        // entry it is working on.
        tween->SetCallback(event, [&] {
            // The successor gets the record that has just gone back to the pool.
            Registry().RemoveObjectTween(Unit);
            Registry().AddObjectTween(Unit, successor = Slide(0));
        });
        Step(1, 1);
        // A late kill of the old tween must not remove the successor, which is registered under
        // the same object.
        tween->Kill();
        Step(1, 0.5F);
        EXPECT_EQ(Registry().GetTweenByObject(Unit), successor);
        // The old tween reached 8 in its one second, and half a second of the successor's way back
        // to 0 gives 4.
        EXPECT_EQ(Body.GetPosition().x, 4);
    }
}

TEST_F(TweenRegistryTest, AKillMayRebuildTheRegistryThatAskedForIt)
{
    // Three requests that each kill the object's tween: clearing everything, removing the entry,
    // and replacing it.
    const std::function<void()> killers[] = {[&] { Registry().ClearAllTweens(); },
                                             [&] { Registry().RemoveObjectTween(Unit); },
                                             [&] { Registry().AddObjectTween(Unit, Slide(1)); }};
    for (const auto& kill : killers) {
        const auto member = Slide(1);
        const auto sequence = Tweens::Sequence::Create();
        sequence->Join(member);
        Registry().AddObjectTween(Unit, sequence);
        const auto bystander = Slide(1);
        Registry().AddTween(bystander);
        // The callback sits on a member of the sequence, because a tween that is replaced loses
        // its own kill callback. It runs in the middle of the request, puts a new registry in
        // place and kills another tween of the old one.
        member->SetCallback(TweenEvent::Kill, [&] {
            Component.InitComponent();
            bystander->Kill();
        });
        kill();
        // An id of 1 shows that the new registry is in place and that the interrupted request has
        // used no id in it.
        EXPECT_EQ(Registry().AddTween(Slide(1)), 1);
    }
}

TEST_F(TweenRegistryTest, TheTimeScaleReachesOnlyRegisteredTweens)
{
    const auto before = Slide(1), after = Slide(1), outside = Slide(1);
    Registry().AddTween(before);
    // One tween is registered before the scale is set and one after it, and both have to obey it.
    Registry().SetTimeScale(0.5F);
    Registry().AddTween(after);
    // At half speed the registered tweens are at 0.75 of their second, while the one outside the
    // registry has finished. Another 0.5 seconds brings them to exactly 1.
    Step(1, 1.5F);
    EXPECT_TRUE(before->IsPlaying() && after->IsPlaying() && outside->IsComplete());
    Step(1, 0.5F);
    EXPECT_TRUE(before->IsComplete() && after->IsComplete());
}

TEST_F(TweenRegistryTest, ScenePresetsGoTogether)
{
    TweenPreset& pop = AddPreset("Pop", 2);
    AddPreset("Fade", 3);
    AddPreset("Late", 4);
    Registry().AddCurve("Own", pop);
    // Names without an object or without a preset are passed over. The second "Pop" throws, so
    // "Fade", which stands before it, stays loaded, and "Late", which follows, is not reached.
    EXPECT_THROW(TweenUtil::LoadCurveFromScene({"Unit", "Pop", "Nothing", "Fade", "Pop", "Late"}), QoException);
    EXPECT_EQ(Registry().GetCurveDuration("Fade"), 3);
    EXPECT_FALSE(Registry().GetCurve("Late"));

    // RemoveCurve leaves the scene's mark on the key, and RemoveCurveFromScene does not.
    Registry().RemoveCurve("Pop");
    Registry().RemoveCurveFromScene("Fade");
    // Both keys are added again by hand. Clearing the scene's curves still takes "Pop", whose mark
    // was left behind, and spares "Fade".
    Registry().AddCurve("Pop", pop);
    Registry().AddCurve("Fade", pop);
    TweenUtil::ClearCurveFromScene();
    EXPECT_EQ(Registry().GetCurveComponent("Pop"), nullptr);
    EXPECT_EQ(Registry().GetCurveComponent("Fade"), &pop);
    DestroyImmediate(&pop);
    // The registry does not keep a preset alive, and an entry whose preset is destroyed reports a
    // duration of 0.
    EXPECT_EQ(Registry().GetCurveDuration("Own"), 0);
}

TEST_F(TweenRegistryTest, EachBuilderIsWhereItShouldBeAfterOneSecond)
{
    // Linear, over 4 seconds. Without it, a tween of 2 seconds has gone three quarters of the way.
    Registry().AddCurve("Slow", AddPreset("Slow", 4));
    TweenPreset& hops = AddPreset("Hops", 0.25F);
    // Three hops of 0.25 seconds are over before the second ends. Incremental loops add up, so a
    // move of 8 ends at 24, and the preset wins over the 9 seconds and 4 loops passed with it.
    hops.Loops = 3;
    hops.LoopType = Tweens::LoopType::Incremental;
    Registry().AddCurve("Hops", hops);
    SceneObject& goal = SceneObject::Create("Goal");
    goal.GetTransform().SetPosition({0, 8, 0});

    // Whatever a case leaves out keeps its rest value: no offset, no turn, and a scale of 1.
    struct Case {
        std::function<int(int id)> Build;
        Vector3 Position, Angles, Scale{1};
    };
    using U = TweenUtil;
    // An unknown or empty curve name falls back to the default ease, so a move of 8 stands at 6.
    // The rotation takes the short way: 280 degrees are -80, and a quarter of that is -20, or 340.
    // The shakes of 0.125 seconds go there and back, so an even number of loops ends at the start
    // and an odd one at 8. Both scales grow by 4, three quarters of it by default and one quarter
    // with "Slow".
    const Case cases[] = {
        {[](int id) { return U::TweenDOMoveToPosByInstance(id, 8, 0, 0, 2, "Unknown"); }, {6, 0, 0}},
        {[](int id) { return U::TweenDOMoveToPosByInstance(id, 8, 0, 0, 2, "Slow"); }, {2, 0, 0}},
        {[&](int id) { return U::TweenDOMoveToOtherSceneObjectInstanceByInstance(id, goal.GetInstanceID(), 2, ""); },
         {0, 6, 0}},
        {[](int id) { return U::TweenDORotateByInstance(id, 0, 280, 0, 2, 5, "Slow"); }, {}, {0, 340, 0}},
        {[](int id) { return U::TweenDORotateMoveByInstance(id, 8, 0, 0, 2, {}); }, {4, 0, 0}, {0, 0, 270}},
        {[](int id) { return U::TweenDORotateMoveByInstance(id, 8, 0, 0, 2, "Slow"); }, {4, 0, 0}, {0, 0, 270}},
        // The hop is half way along this path, which the ease reaches at 1 - sqrt(1/2).
        {[](int id) { return U::TweenDOCureMoveByInstance(id, 1, 0, 0, 3.41421F); }, {0.5F, 0.8F, 0}},
        {[](int id) { return U::TweenDOShakeMoveByInstance(id, 8, 0, 0, 0.125F, 4, {}); }, {}},
        {[](int id) { return U::TweenDOShakeMoveByInstance(id, 8, 0, 0, 0.125F, 3, {}); }, {8, 0, 0}},
        {[](int id) { return U::TweenDOShakeMoveByInstance(id, 8, 0, 0, 9, 4, "Hops"); }, {24, 0, 0}},
        {[](int id) { return U::TweenDOScaleXToPosByInstance(id, 5, 2, {}); }, {}, {}, {4, 1, 1}},
        {[](int id) { return U::TweenDOScaleYToPosByInstance(id, 5, 2, "Slow"); }, {}, {}, {1, 2, 1}},
    };
    for (int index = 0; const Case& c : cases) {
        SCOPED_TRACE(++index);
        const Engine::Transform& body = SceneObject::Create("Moved").GetTransform();
        // A transform's id is not accepted, and the refused call uses up no tween id, so the next
        // call gets the running number of the case.
        EXPECT_EQ(c.Build(body.GetInstanceID()), 0);
        EXPECT_EQ(c.Build(body.GetSceneObject().GetInstanceID()), index);
        Step(4, 0.25F);
        EXPECT_TRUE(Near(body.GetPosition(), c.Position));
        EXPECT_TRUE(Near(body.GetLocalEulerAngles(), c.Angles, 1e-2F));
        EXPECT_TRUE(Near(body.GetLocalScale(), c.Scale));
    }
    EXPECT_EQ(U::TweenDOMoveToOtherSceneObjectInstanceByInstance(Id, 0, 1, {}), 0);
    // Without the component there is no registry to use, and the builders answer 0 instead of
    // failing.
    DestroyImmediate(&Component);
    EXPECT_EQ(U::TweenDOShakeMoveByInstance(Id, 1, 0, 0, 1, 2, {}), 0);
}

TEST_F(TweenRegistryTest, FlagsNameTheCallbacks)
{
    const int tweenID = TweenUtil::TweenDOMoveToPosByInstance(Id, 1, 0, 0, 1, {});
    std::string heard;
    // A later callback for the same flag takes the place of this one, so "replaced" must not be
    // heard.
    TweenUtil::TweenCallByTweenId(tweenID, 5, [&] { heard += "replaced"; });
    for (int flag = 0; flag <= 6; ++flag)
        TweenUtil::TweenCallByTweenId(tweenID, flag, [&heard, flag] { heard += std::to_string(flag); });
    Step(1, 0.5F);
    // Going back to the start and playing on gives the callbacks of a second run, which then
    // reaches its end.
    Registry().GetTween(tweenID)->Rewind();
    Registry().GetTween(tweenID)->Play();
    Step(1, 1);
    // The first frame gives 1 and 3, the 2 stands where the tween is rewound, and the second run
    // adds 1, 3, 4 and 5. The flags 0 and 6 name no callback and stay silent.
    EXPECT_EQ(heard, "1321345");
}

} // namespace
} // namespace Trunel
