#include "kernel/core/InitComponent.h"

#include "kernel/core/GameEntry.h"
#include "kernel/core/IProcedureStarter.h"
#include "kernel/log/Log.h"

namespace Trunel {

void InitComponent::OnFrame()
{
    // Counted before the work, so that a step that throws is not repeated.
    const int step = m_Step++;
    if (step == 1) {
        GameEntry::InitComponents();
        GameEntry::AfterInitComponents();
        Log::ClearOldLogFiles();
    } else if (step == 2) {
        Engine::Destroy(this);
        if (auto* procedures = GameEntry::GetComponentAs<IProcedureStarter>("ProcedureComponent"))
            procedures->StartProcedure();
        else
            Log::Error("[Trunel] The start scene has no ProcedureComponent.");
    }
}

} // namespace Trunel
