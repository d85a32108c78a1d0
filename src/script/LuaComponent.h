#pragma once

#include "kernel/core/Callbacks.h"
#include "kernel/core/QoComponentBase.h"
#include "script/LuaMainInfo.h"

namespace Trunel {

namespace Lua {
class Api;
}
class LuaManager;

using InitLuaCompleteCallback = CompleteCallback;
using InitLuaProgressCallback = ProgressCallback;
/// Describes the scripting API, which is a layer above this one.
using LuaApiFactory = Lua::Api (*)();

/// Starts the game's scripts and keeps them running. LuaManager tells what each operation does.
class LuaComponent : public QoComponentBase {
public:
    /// Without an API, scripts have only Lua's own libraries.
    explicit LuaComponent(LuaApiFactory createApi = nullptr) : m_CreateApi(createApi) {}

    void InitComponent() override;
    void Describe(Engine::Fields& fields) override;

    /// Fails before InitComponent.
    void InitLua(InitLuaCompleteCallback complete, InitLuaProgressCallback progress);
    void InitLuaMain();
    /// Whether the main script has run and its Init has returned.
    bool HasStarted() const;
    /// Whether that has happened in this run, even if a script has destroyed the component since.
    static bool HaveScriptsStarted();

    void FullGC();
    bool IsLuaEncrypt() const;
    bool IsLuaEncryptCompatMode() const;
    NullableString GetEditorLuaRootPath() const;

protected:
    virtual void InitManager();
    virtual void InitLuaLoader();

    std::shared_ptr<LuaManager> m_LuaManager;

private:
    void OnFrame() override;
    void OnDestroyed() override;

    LuaApiFactory m_CreateApi;
    LuaMainInfo m_LuaMain;
    bool m_RecordLuaSourceData = false;
};

} // namespace Trunel
