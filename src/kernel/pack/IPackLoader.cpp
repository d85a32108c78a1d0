/*
 * Starts a loader with the caller's callbacks, or completes with a failure at once when there is
 * none.
 */
#include "kernel/pack/IPackLoader.h"

#include "kernel/log/Log.h"
#include "platform/engine/core/Console.h"

namespace Trunel {

void InitPackLoader(std::string_view kind, IPackLoader* loader, CompleteCallback complete, ProgressCallback progress)
{
    if (!loader) {
        // For the kind "Lua" this reads "Lua Manager Init Error: Lua Loader is null!".
        const std::string error = TextUtil::Format("{0} Manager Init Error: {0} Loader is null!", kind);
        Log::Error("[Trunel] {0}", error);
        return Call(complete, false, error);
    }
    // What the progress callback throws must not cost the completion.
    loader->Init(std::move(complete), [progress = std::move(progress)](float fraction) {
        Engine::Guarded([&] { Call(progress, fraction); });
    });
}

} // namespace Trunel
