#pragma once

#include "kernel/core/IProcedureStarter.h"
#include "kernel/core/QoComponentBase.h"
#include "kernel/pool/EventArgs.h"
#include "startup/ProcedureManager.h"

namespace Trunel {

struct ProcedureProgress {
    /// From 0 to 1.
    float Progress = 0;
};
struct ProcedureProgressEventArgs : EventArgs<ProcedureProgressEventArgs, ProcedureProgress> {};

/// Takes the runtime from initialised components to running scripts, and tells how far each step has come.
class ProcedureComponent : public QoComponentBase, public IProcedureStarter {
public:
    using ProgressEvent = EventHandler<ProcedureComponent, ProcedureProgressEventArgs>;

    ProgressEvent InitWebConfigProgress;
    ProgressEvent InitResourceCacheProgress;
    ProgressEvent InitResourceProgress;
    ProgressEvent InitLocalizeProgress;
    ProgressEvent InitProtoProgress;
    ProgressEvent InitLuaProgress;

    ProcedureComponent() : QoComponentBase(-1) {}

    void InitComponent() override;
    void StartProcedure() override;

protected:
    virtual void InitProcedureManager();

    std::unique_ptr<ProcedureManager> m_ProcedureManager;

private:
    void OnFrame() override;
    void OnProcedureProgress(const ProcedureBase& procedure, float progress);
};

} // namespace Trunel
