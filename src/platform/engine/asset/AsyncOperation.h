#pragma once

#include "platform/engine/asset/Asset.h"

#include <string>

namespace Trunel::Engine {

/// Work that the engine finishes early in some later frame, never inside the call that started it. The caller polls.
class AsyncOperation {
public:
    bool IsDone() const { return m_State != State::Running; }
    /// What was there but could not be used has been reported to the console, unless GetError holds it.
    bool HasFailed() const { return m_State == State::Failed; }
    /// Why it failed, for a caller who reports that in words of its own.
    const std::string& GetError() const { return m_Error; }

    void Finish(bool isSuccess = true) { m_State = isSuccess ? State::Succeeded : State::Failed; }
    void Fail(std::string error)
    {
        m_Error = std::move(error);
        m_State = State::Failed;
    }

private:
    enum class State { Running, Succeeded, Failed };
    State m_State = State::Running;
    std::string m_Error;
};

template <class T>
class AsyncLoad : public AsyncOperation {
public:
    /// Null while the load runs, and when it has failed.
    const std::shared_ptr<T>& GetResult() const { return m_Result; }

    void Finish(std::shared_ptr<T> result)
    {
        m_Result = std::move(result);
        AsyncOperation::Finish(m_Result != nullptr);
    }

private:
    std::shared_ptr<T> m_Result;
};

using AssetRequest = AsyncLoad<Asset>;

} // namespace Trunel::Engine
