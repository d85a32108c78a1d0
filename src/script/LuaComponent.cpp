/*
 * Ties the scripts to the component's life. InitComponent creates the manager and gives it a
 * loader, InitLua prepares the Lua state, InitLuaMain runs the main script, and OnFrame then ticks
 * it until OnDestroyed lets the manager go. The manager is null before InitComponent and after
 * OnDestroyed, and the public operations check for that.
 */
#include "script/LuaComponent.h"

#include "kernel/core/BaseComponent.h"
#include "platform/engine/core/Host.h"
#include "platform/engine/core/Time.h"
#include "platform/engine/scene/Fields.h"
#include "script/EditorLuaLoader.h"
#include "script/LuaEncryption.h"
#include "script/LuaManager.h"
#include "script/StreamLuaLoader.h"

namespace Trunel {
namespace {

/// Outlives the component, which a script may destroy.
struct ScriptRun {
    // Set after a successful InitLuaMain and not cleared by the component, so it stays true when
    // m_LuaManager has gone.
    bool HasStarted = false;
};

} // namespace

void LuaComponent::InitComponent()
{
    InitManager();
    InitLuaLoader();
}

// The texts are keys, independent of the members' names, so renaming a member leaves them valid.
// RecordLuaSourceData has to be set before InitLuaLoader, which passes it on once.
void LuaComponent::Describe(Engine::Fields& fields)
{
    QoComponentBase::Describe(fields);
    fields("LuaMainPath", m_LuaMain.Path);
    fields("LuaMainTable", m_LuaMain.Table);
    fields("LuaMainInitFunc", m_LuaMain.InitFunc);
    fields("LuaMainTickFunc", m_LuaMain.TickFunc);
    fields("LuaMainQuitFunc", m_LuaMain.QuitFunc);
    fields("LuaMainErrorFunc", m_LuaMain.ErrorFunc);
    fields("LuaMainBeforeEnterBackgroundFunc", m_LuaMain.BeforeEnterBackgroundFunc);
    fields("LuaMainAfterEnterForegroundFunc", m_LuaMain.AfterEnterForegroundFunc);
    fields("RecordLuaSourceData", m_RecordLuaSourceData);
}

// The manager must be owned by a shared_ptr, because it calls shared_from_this, which throws for
// an object that has no such owner.
void LuaComponent::InitManager()
{
    m_LuaManager = std::make_shared<LuaManager>(m_LuaMain, m_CreateApi);
}

// Needs the manager from InitManager, so an override of that method must leave m_LuaManager set.
// The recording flag is passed on before the manager gets the loader, and so before anything is
// read through it.
void LuaComponent::InitLuaLoader()
{
    std::shared_ptr<ILuaLoader> loader;
    if (BaseComponent::IsEditorResourceModeOn())
        loader = std::make_shared<EditorLuaLoader>();
    else
        loader = std::make_shared<StreamLuaLoader>();
    loader->SetRecordLuaSourceData(m_RecordLuaSourceData);
    m_LuaManager->SetLuaLoader(std::move(loader));
}

void LuaComponent::InitLua(InitLuaCompleteCallback complete, InitLuaProgressCallback progress)
{
    // Without a manager the null loader takes the same route, so the caller hears of the failure
    // through its usual callback.
    if (m_LuaManager)
        m_LuaManager->Init(std::move(complete), std::move(progress));
    else
        InitPackLoader("Lua", nullptr, std::move(complete), std::move(progress));
}

void LuaComponent::InitLuaMain()
{
    // Held here, since Init may destroy this component; the scripts have started all the same.
    const std::shared_ptr<LuaManager> manager = m_LuaManager;
    if (!manager)
        return;
    manager->InitLuaMain();
    if (manager->HasInitLuaMain())
        Engine::Host::Service<ScriptRun>().HasStarted = true;
}

bool LuaComponent::HasStarted() const
{
    return m_LuaManager && m_LuaManager->HasInitLuaMain();
}

bool LuaComponent::HaveScriptsStarted()
{
    return Engine::Host::Service<ScriptRun>().HasStarted;
}

void LuaComponent::FullGC()
{
    if (m_LuaManager)
        m_LuaManager->FullGC();
}

bool LuaComponent::IsLuaEncrypt() const
{
    return m_LuaManager && LuaEncryption::IsOn();
}

bool LuaComponent::IsLuaEncryptCompatMode() const
{
    return m_LuaManager && LuaEncryption::IsCompatMode();
}

NullableString LuaComponent::GetEditorLuaRootPath() const
{
    return m_LuaManager ? m_LuaManager->GetEditorLuaRootPath() : std::nullopt;
}

void LuaComponent::OnFrame()
{
    if (m_LuaManager)
        m_LuaManager->Update(Engine::Time::GetDeltaTime(), Engine::Time::GetUnscaledDeltaTime());
}

void LuaComponent::OnDestroyed()
{
    // Drops only this component's reference. If a script destroys the component from within
    // InitLuaMain, the copy held there keeps the manager alive until that call returns.
    m_LuaManager.reset();
    QoComponentBase::OnDestroyed();
}

} // namespace Trunel
