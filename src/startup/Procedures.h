#pragma once

#include "kernel/core/Callbacks.h"
#include "platform/base/Lifetime.h"
#include "startup/ProcedureBase.h"

namespace Trunel {

/// What the six steps share: start one component's initialisation, wait for its answer, try again three seconds
/// after a failure, and move on in the frame step after a success.
class StartupProcedure : public ProcedureBase {
protected:
    enum class Progress {
        /// The step reports 0 when it is entered and 1 when it has succeeded.
        OfStep,
        /// The component reports its own.
        OfComponent,
    };

    StartupProcedure(std::string_view name, Progress progress) : m_Name(name), m_Progress(progress) {}

    virtual void Start(const CompleteCallback& complete) = 0;
    /// Returns the step that follows, if any.
    virtual std::shared_ptr<ProcedureBase> Finish() = 0;

    ProgressCallback ForwardProgress();
    /// Moves on as after a success, without a word.
    void Skip() { m_IsComplete = true; }

private:
    void OnEnter() final;
    void OnReEnter() final;
    void OnUpdate() final;
    void OnComplete(bool isSuccess, const NullableString& errorMessage);

    std::string_view m_Name;
    Progress m_Progress;
    bool m_IsComplete = false;
    Lifetime m_Lifetime;
};

struct InitWebConfigProcedure final : StartupProcedure {
    InitWebConfigProcedure() : StartupProcedure("Init Web Config Procedure", Progress::OfStep) {}
    void Start(const CompleteCallback& complete) override;
    std::shared_ptr<ProcedureBase> Finish() override;
};

struct InitResourceCacheProcedure final : StartupProcedure {
    InitResourceCacheProcedure() : StartupProcedure("Init Resource Cache Procedure", Progress::OfStep) {}
    void Start(const CompleteCallback& complete) override;
    std::shared_ptr<ProcedureBase> Finish() override;
};

struct InitResourceProcedure final : StartupProcedure {
    InitResourceProcedure() : StartupProcedure("Init Resource Procedure", Progress::OfStep) {}
    void Start(const CompleteCallback& complete) override;
    std::shared_ptr<ProcedureBase> Finish() override;
};

struct InitLocalizeProcedure final : StartupProcedure {
    InitLocalizeProcedure() : StartupProcedure("Init Localize Procedure", Progress::OfStep) {}
    void Start(const CompleteCallback& complete) override;
    std::shared_ptr<ProcedureBase> Finish() override;
};

struct InitProtoProcedure final : StartupProcedure {
    InitProtoProcedure() : StartupProcedure("Init Proto Procedure", Progress::OfComponent) {}
    void Start(const CompleteCallback& complete) override;
    std::shared_ptr<ProcedureBase> Finish() override;
};

struct InitLuaProcedure final : StartupProcedure {
    InitLuaProcedure() : StartupProcedure("Init Lua Procedure", Progress::OfComponent) {}
    void Start(const CompleteCallback& complete) override;
    std::shared_ptr<ProcedureBase> Finish() override;
};

} // namespace Trunel
