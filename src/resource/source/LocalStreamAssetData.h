#pragma once

#include "platform/base/Strings.h"

#include <span>
#include <unordered_set>

namespace Trunel {

/// The stream-asset list: the files that are packaged with the app, by their paths below its streaming assets.
class LocalStreamAssetData {
public:
    /// The name of the list's own file there.
    static constexpr std::string_view StreamAssetListName = "stream_asset_list";

    int GetCount() const { return static_cast<int>(m_LocalStreamAssetPaths.size()); }
    bool HasAsset(const std::string& assetPath) const { return m_LocalStreamAssetPaths.contains(assetPath); }
    /// In no particular order.
    std::vector<std::string> GetAssetsList() const;

    void Clear() { m_LocalStreamAssetPaths.clear(); }
    void AddAsset(std::string assetPath) { m_LocalStreamAssetPaths.insert(std::move(assetPath)); }
    void AddAssets(std::span<const std::string> assetPaths);

    /// Replaces the content. False, after an error log, for another version; throws FormatError for a bad document.
    bool Parse(std::string_view data);
    std::string ToString() const;

private:
    std::unordered_set<std::string> m_LocalStreamAssetPaths;
};

/// The list as text: the version, and a session "Assets" whose values are the paths.
class LocalStreamAssetParser {
public:
    static constexpr std::string_view Version = "1";

    static bool Parse(LocalStreamAssetData& list, std::string_view data);
    static std::string ToString(const LocalStreamAssetData& list);
};

} // namespace Trunel
