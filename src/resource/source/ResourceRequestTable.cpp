#include "resource/source/ResourceRequestTable.h"

namespace Trunel {

bool ResourceRequestTable::AddResourceRequestCallbackInfo(const std::string& key, const std::string& assetPath,
                                                          const ResourceRequestCallbacks& callbacks,
                                                          const UserData& userData)
{
    Pooled<ResourceRequestInfo>& request = m_ResourceRequestInfos[key];
    const bool isFirst = !request;
    if (isFirst) {
        request = ReferencePool::Acquire<ResourceRequestInfo>();
        request->AssetPath = assetPath;
    }
    request->ResourceRequestCallbackInfos.push_back({callbacks, userData});
    return isFirst;
}

void ResourceRequestTable::RunResourceRequestSuccessCallbacks(const std::string& key, const Bytes& result)
{
    if (const Pooled<ResourceRequestInfo> request = Take(key)) {
        AnswerAll(request->ResourceRequestCallbackInfos, [&](const ResourceRequestCallbackInfo& caller) {
            Call(caller.Callbacks.OnSuccess, request->AssetPath, result, caller.GetDuration(), caller.UserData);
        });
    }
}

void ResourceRequestTable::RunResourceRequestFailureCallbacks(const std::string& key, const std::string& errorMessage)
{
    if (const Pooled<ResourceRequestInfo> request = Take(key)) {
        AnswerAll(request->ResourceRequestCallbackInfos, [&](const ResourceRequestCallbackInfo& caller) {
            Call(caller.Callbacks.OnFailure, request->AssetPath, errorMessage, caller.UserData);
        });
    }
}

Pooled<ResourceRequestInfo> ResourceRequestTable::Take(const std::string& key)
{
    auto entry = m_ResourceRequestInfos.extract(key);
    return entry ? std::move(entry.mapped()) : nullptr;
}

} // namespace Trunel
