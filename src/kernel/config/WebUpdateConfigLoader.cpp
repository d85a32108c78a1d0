/*
 * Fetches the text of the web update configuration, by an HTTP request to the CDN or from a local
 * file read in a task, and reports it through one callback. Both ways end in Succeed or Fail,
 * which pass on the text or the error together with the name kept in m_ConfigName. The callback
 * must be set before a load starts, and the root URL before a download. Handlers that finish later
 * are bound to m_Lifetime, because they use this object.
 */
#include "kernel/config/WebUpdateConfigLoader.h"

#include "kernel/core/GameEntry.h"
#include "kernel/core/IWebRequester.h"
#include "kernel/file/FileComponent.h"
#include "kernel/log/Log.h"
#include "kernel/util/TimeUtil.h"
#include "platform/engine/core/Console.h"
#include "platform/engine/core/Tasks.h"

namespace Trunel {
namespace {

/// Null for a file that cannot be read, whatever the reason. Safe on any thread.
NullableString ReadLocalConfigFile(std::string_view path)
{
    NullableString text;
    // The shared pointer keeps the file manager alive until the read is over, even if its owner
    // lets go of it meanwhile.
    if (const std::shared_ptr<FileManager> files = FileComponent::FindFileManager()) {
        Engine::Guarded([&] { text = files->GetFileString(path); });
        // Closing has a guard of its own, so it is tried after a failed read too, and trouble in
        // closing does not cost the text already read.
        Engine::Guarded([&] { files->CloseFile(path); });
    }
    return text;
}

} // namespace

bool WebUpdateConfigLoader::HasLocalConfig(std::string_view configName)
{
    // One leading slash is dropped, so "/a.txt" is looked up as "a.txt", and a lone "/" counts as
    // no name at all.
    if (configName.starts_with('/'))
        configName.remove_prefix(1);
    const std::shared_ptr<FileManager> files = FileComponent::FindFileManager();
    return !configName.empty() && files && files->ExistsFile(configName);
}

NullableString WebUpdateConfigLoader::LoadLocalProjectEnvBranch(std::string_view configName)
{
    Log::Info("[Trunel] Start Load Local Project Env Config!");
    NullableString branch = ReadLocalConfigFile(configName);
    Log::Info(branch ? "[Trunel] Load Local Project Env Config Success!"
                     : "[Trunel] Load Local Project Env Config Failure!");
    return branch;
}

void WebUpdateConfigLoader::LoadLocalWebUpdateConfig(std::string_view configName)
{
    Log::Info("[Trunel] Start Load Local Web Update Config!");
    if (!m_LoadWebUpdateConfigCompleteCallback)
        return;
    m_ConfigName = configName;
    // The task gets its own copy of the path and touches no member. Only the bound completion
    // comes back to this object.
    Engine::Tasks::Run(
        [path = m_ConfigName] { return ReadLocalConfigFile(path); },
        m_Lifetime.Bind([this](Engine::TaskResult<NullableString>& text) { OnLocalConfigRead(text.Take()); }));
}

NullableString WebUpdateConfigLoader::LoadConfig(std::string_view configName)
{
    Log::Info("[Trunel] Start Request Web Update Config!");
    // The URL joins the root and this name with nothing between them, so one of the two must bring
    // the slash.
    m_ConfigName = configName;
    // The query defeats any cache between here and the CDN.
    const std::string url = TextUtil::Format("{0}{1}?time={2}", m_CDNRootUrl, m_ConfigName, TimeUtil::TimeStamp());

    const auto onSuccess = [this](const std::string&, const Bytes& result, float duration, const UserData&) {
        Log::Info("[Trunel] Request Web Update Config Success, Config Data Size: {0}, Duration: {1}", result.size(),
                  duration);
        Succeed(result.Text());
    };
    const auto onFailure = [this](const std::string&, const std::string& error, const UserData&) { Fail(error); };

    auto* net = GameEntry::GetComponentAs<IWebRequester>("NetComponent");
    // A request that cannot start fails in the next frame and not inside this call, which keeps
    // the rule that the callback comes later.
    if (!net || !net->TryHttpGet(url, {m_Lifetime.Bind(onSuccess), m_Lifetime.Bind(onFailure)}))
        Engine::Tasks::NextFrame(m_Lifetime.Bind([this] { Fail("The networking component is not ready."); }));
    return std::nullopt;
}

void WebUpdateConfigLoader::SaveConfig(std::string_view configName, std::string_view)
{
    Log::Error("[Trunel] {0} Web Update Config is Read Only!", configName);
}

void WebUpdateConfigLoader::OnLocalConfigRead(const NullableString& text)
{
    // Null stands for an unreadable file. An empty one is not null and goes on as a success with a
    // size of 0.
    if (!text) {
        const std::string error = "Async Load Local Web Update Config Error";
        Log::Error("[Trunel] {0}", error);
        return Fail(error);
    }
    Log::Info("[Trunel] Load Local Web Update Config Success, Config Data Size: {0}", Strings::CountCodePoints(*text));
    Succeed(*text);
}

void WebUpdateConfigLoader::Succeed(std::string_view data)
{
    // ConfigManager dereferences the data after a success, so a text must be passed here even when
    // it is empty.
    CallOnce(m_LoadWebUpdateConfigCompleteCallback, true, m_ConfigName, std::string(data), std::nullopt);
}

void WebUpdateConfigLoader::Fail(const std::string& errorMessage)
{
    CallOnce(m_LoadWebUpdateConfigCompleteCallback, false, m_ConfigName, std::nullopt, errorMessage);
}

} // namespace Trunel
