#include "resource/source/LocalStreamAssetData.h"

#include "kernel/config/ConfigData.h"
#include "kernel/log/Log.h"

#include <algorithm>

namespace Trunel {

std::vector<std::string> LocalStreamAssetData::GetAssetsList() const
{
    return {m_LocalStreamAssetPaths.begin(), m_LocalStreamAssetPaths.end()};
}

void LocalStreamAssetData::AddAssets(std::span<const std::string> assetPaths)
{
    m_LocalStreamAssetPaths.insert(assetPaths.begin(), assetPaths.end());
}

bool LocalStreamAssetData::Parse(std::string_view data)
{
    Clear();
    return LocalStreamAssetParser::Parse(*this, data);
}

std::string LocalStreamAssetData::ToString() const
{
    return LocalStreamAssetParser::ToString(*this);
}

bool LocalStreamAssetParser::Parse(LocalStreamAssetData& list, std::string_view data)
{
    ConfigData document{std::string(LocalStreamAssetData::StreamAssetListName)};
    document.Parse(data);
    if (document.GetSessionKeyValue("Version", "Version") != Version) {
        Log::Error("[Trunel] Parse Local StreamAsset Error: Version Wrong!");
        return false;
    }
    if (const auto assetPaths = document.GetSessionValues("Assets"))
        list.AddAssets(*assetPaths);
    return true;
}

std::string LocalStreamAssetParser::ToString(const LocalStreamAssetData& list)
{
    ConfigData document{std::string(LocalStreamAssetData::StreamAssetListName)};
    document.SetSessionKeyValue("Version", "Version", Version);
    std::vector<std::string> assetPaths = list.GetAssetsList();
    std::ranges::sort(assetPaths);
    for (std::size_t i = 0; i < assetPaths.size(); ++i)
        document.SetSessionKeyValue("Assets", std::to_string(i + 1), assetPaths[i]);
    return document.ToString();
}

} // namespace Trunel
