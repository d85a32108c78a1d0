#pragma once

#include "kernel/core/Callbacks.h"
#include "platform/engine/core/Console.h"
#include "sdk/core/SDKInstanceBase.h"

namespace Trunel {

/// Makes an SDK's event of the plain struct that says what was reported.
template <class Report>
struct SDKEvent final : SDKEventBase, Report {
    void Clear() override { static_cast<Report&>(*this) = {}; }
};

/// Queues a report. Any thread may call it, also after the instance has gone.
template <class Report>
using SDKReporter = std::function<void(Report report)>;

/// The runtime instance of the SDK that makes those reports.
template <class Report>
class SDKInstance : public SDKInstanceBase {
public:
    /// Gets each report on the main thread. Reports that find it empty are dropped.
    std::function<void(const Report& report)> ResultCallback;

    template <class Behaviour>
    void InitSDKSceneObject(Engine::SceneObject& parent, const std::string& name)
    {
        Engine::Console::Info("[" + name + "] InitSDKSceneObject");
        CreateSDKSceneObject<Behaviour>(&parent, name);
    }

    SDKReporter<Report> GetReporter()
    {
        return [weak = weak_from_this()](Report report) {
            if (const std::shared_ptr<SDKInstanceBase> instance = weak.lock()) {
                EventPointer sdkEvent = instance->AllocEvent();
                static_cast<Report&>(static_cast<SDKEvent<Report>&>(*sdkEvent)) = std::move(report);
                instance->AddEvent(std::move(sdkEvent));
            }
        };
    }

private:
    EventPointer CreateEvent() const override { return std::make_unique<SDKEvent<Report>>(); }

    void HandleEvent(const SDKEventBase& sdkEvent) override
    {
        // A copy, since a script may initialise the SDK again from inside it.
        const auto callback = ResultCallback;
        Call(callback, static_cast<const SDKEvent<Report>&>(sdkEvent));
    }
};

} // namespace Trunel
