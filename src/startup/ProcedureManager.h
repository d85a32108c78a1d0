#pragma once

#include "startup/ProcedureBase.h"

namespace Trunel {

/// Runs a chain of procedures, one at a time.
class ProcedureManager {
public:
    explicit ProcedureManager(ProcedureProgressCallback onProgress)
        : m_OuterProcedureProgressCallback(std::move(onProgress))
    {
    }

    void StartProcedure(std::shared_ptr<ProcedureBase> firstProcedure);
    /// Counts down the current step's retry, in scaled time, and lets the step move the chain on.
    void Update();

private:
    void RunNextProcedure(std::shared_ptr<ProcedureBase> procedure);

    std::shared_ptr<ProcedureBase> m_CurrentProcedure;
    ProcedureProgressCallback m_OuterProcedureProgressCallback;
};

} // namespace Trunel
