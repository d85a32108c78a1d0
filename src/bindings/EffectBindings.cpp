/*
 * Exposes the visual effects to scripts in the "Trunel" module: beams and chains that stretch
 * between two end points, and small controls for renderers and particles. Classes name their bound
 * base, so what is bound for Beam isn't repeated for the effects derived from it. Many script
 * names differ from the C++ members they reach, and scripts depend on the quoted ones.
 */
#include "platform/lua/Binder.h"
#include "presentation/effects/Beams.h"
#include "presentation/effects/Curve.h"
#include "presentation/effects/ParticleControls.h"
#include "presentation/effects/RendererControls.h"
#include "presentation/effects/TweenChain.h"

namespace Trunel::Bindings {
namespace {

using namespace ViDeva;
using Engine::Behaviour;

// Adds the end points to a class that is being bound, and returns the binder so that the caller
// can go on with the chain. T needs members of exactly these names; no common base is asked for,
// which lets Beam and TweenChain share this.
template <class T>
Lua::ClassBinder<T> WithEndPoints(Lua::ClassBinder<T> binder)
{
    return binder.WritableField("_startPos", &T::StartPos)
        .WritableField("_targetPos", &T::TargetPos)
        .WritableField("_startObject", &T::StartObject)
        .WritableField("_targetObject", &T::TargetObject)
        .Method("SetStartObjAndTargetObj", &T::SetStartObjAndTargetObj);
}

void BindStretchedEffects(Lua::Module& module)
{
    // The end positions are reachable under two names each: "_startPos" from WithEndPoints and
    // "startPos" from here are the same StartPos, so a write through one shows in the other.
    WithEndPoints(module.Class<Beam, Behaviour>("Beam"))
        .WritableField("startPos", &Beam::StartPos)
        .WritableField("targetPos", &Beam::TargetPos)
        .WritableField("yOffset", &Beam::YOffset)
        .WritableField("_lineRender", &Beam::LineRender)
        .Property("_linePosList", &Beam::GetLinePosList)
        .Method("SetStartPosAndTargetPos", &Beam::SetStartPosAndTargetPos)
        .Method("CheckUpdata", &Beam::CheckUpdata);
    // The script's "init" is IsRedrawDue: it tells whether a redraw is due, not whether the effect
    // has been set up.
    module.Class<FlickeringBeam, Beam>("FlickeringBeam")
        .WritableField("displacement", &FlickeringBeam::Displacement)
        .WritableField("pauseFrame", &FlickeringBeam::PauseFrame)
        .WritableField("frameCount", &FlickeringBeam::FrameCount)
        .WritableField("init", &FlickeringBeam::IsRedrawDue);
    // Detail is bound separately for this class and the next, since each has a member of its own
    // and FlickeringBeam has none bound.
    module.Class<ChainLightning, FlickeringBeam>("ChainLightning").WritableField("detail", &ChainLightning::Detail);
    module.Class<DagonEffect, FlickeringBeam>("DagonEffect").WritableField("detail", &DagonEffect::Detail);
    module.Class<HolyLightEffect, Beam>("HolyLightEffect");

    // The script's "time" is the duration; the time that has passed is "elapsedTime".
    WithEndPoints(module.Class<TweenChain, Behaviour>("TweenChain"))
        .WritableField("time", &TweenChain::Duration)
        .WritableField("singleLength", &TweenChain::SingleLength)
        .WritableField("spriteRenderer", &TweenChain::Sprite)
        .WritableField("originalScale", &TweenChain::OriginalScale)
        .WritableField("targetScale", &TweenChain::TargetScale)
        .WritableField("elapsedTime", &TweenChain::ElapsedTime)
        .WritableField("hasInit", &TweenChain::HasInit)
        .WritableField("isScaling", &TweenChain::IsScaling)
        .Method("SetStartTarget", &TweenChain::SetStartTarget)
        .Method("ResetScaleState", &TweenChain::ResetScaleState);
}

void BindEffectControls(Lua::Module& module)
{
    module.Class<MeshRendererSorting, Behaviour>("MeshRendererSorting")
        .Method("SetLayer", &MeshRendererSorting::SetLayer)
        .Method("SetSortingOrder", &MeshRendererSorting::SetSortingOrder);
    module.Class<MyParticleSystemComponent, Behaviour>("MyParticleSystemComponent")
        .Method("SetPlayRate", &MyParticleSystemComponent::SetPlayRate)
        .Method("GetPlayRate", &MyParticleSystemComponent::GetPlayRate)
        .Event("OnSystemFinished", &MyParticleSystemComponent::OnSystemFinished);
    module.Class<SetSeedParticles, Behaviour>("SetSeedParticles")
        .WritableField("ParticleSeed", &SetSeedParticles::ParticleSeed)
        .WritableField("forceNewSeed", &SetSeedParticles::ForceNewSeed);
    // An asset rather than a behaviour, unlike the other classes here. Its "curve" reaches the
    // member Shape.
    module.Class<Curve, Engine::Asset>("Curve").Field("curve", &Curve::Shape);
}

} // namespace

void BindEffects(Lua::Api& api)
{
    Lua::Module module(api, "Trunel");
    BindStretchedEffects(module);
    BindEffectControls(module);
}

} // namespace Trunel::Bindings
