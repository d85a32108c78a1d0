#pragma once

#include "resource/ResourceFixture.h"
#include "support/http/HttpServer.h"
#include "support/resource/TestCdn.h"

namespace Trunel {

/// The archive mode over a CDN on loopback.
class ArchiveFixture : public ResourceFixture {
protected:
    ArchiveFixture() { Server.ServeFolder(Cdn.Dir.Path()); }

    /// An archive of text assets, each of which holds its own name.
    std::string AddArchive(std::string_view name, const std::vector<std::string>& assetNames,
                           const std::vector<std::string>& depends = {})
    {
        Testing::TestCdn::Files files;
        for (const std::string& assetName : assetNames)
            files[AssetAt(assetName)] = assetName;
        return Cdn.AddArchive(name, files, depends);
    }

    void Start()
    {
        Cdn.Publish(*this, Server.Url());
        Resources.emplace(*this);
        EXPECT_EQ(Resources->Connect(), std::nullopt);
    }

    static std::string UrlPath(std::string_view archive) { return "/" + Testing::TestCdn::Locate(archive); }
    Counts ArchiveCounts() const { return *Component().GetAllAssetArchiveRefCnts(); }

    Testing::TestCdn Cdn;
    Testing::HttpServer Server;
};

} // namespace Trunel
