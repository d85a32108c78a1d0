#include "pack/Import.h"

#include "platform/base/Json.h"
#include "platform/base/Strings.h"
#include "platform/engine/asset/AssetPath.h"

#include <array>

namespace Trunel::Pack {
namespace {

void ImportUnchanged(ImportedAsset& /*asset*/) {}

void ImportDocument(ImportedAsset& asset)
{
    const Value document = Json::Parse(Strings::WithoutByteOrderMark(asset.Content.Text()));
    asset.References = Engine::AssetPath::FindReferences(document);
}

void ImportByLook(ImportedAsset& asset)
{
    if (Strings::Trim(Strings::WithoutByteOrderMark(asset.Content.Text())).starts_with('{'))
        ImportDocument(asset);
}

struct Importer {
    std::string_view NameEnding;
    /// Gets the source file, and may change its path, its content and its references.
    void (*Convert)(ImportedAsset& asset);
};

/// The first row that fits is used. A kind of asset that is converted on its way in gets a row here.
constexpr auto Importers = std::to_array<Importer>({
    {".scene", ImportDocument},
    {".template", ImportDocument},
    {".texture", ImportDocument},
    {".sprite", ImportDocument},
    {".shader", ImportDocument},
    {".material", ImportDocument},
    {".pipeline", ImportDocument},
    {".curve", ImportDocument},
    // Text assets. The paths in them are the business of whoever reads them.
    {".txt", ImportUnchanged},
    {".bytes", ImportUnchanged},
    {".xml", ImportUnchanged},
    {".json", ImportUnchanged},
    {"", ImportByLook},
});

} // namespace

ImportedAsset Import(std::string path, Bytes source)
{
    const std::string name = Strings::ToLower(path);
    ImportedAsset asset{std::move(path), std::move(source), {}};
    std::ranges::find_if(Importers, [&](const Importer& row) {
        return name.ends_with(row.NameEnding);
    })->Convert(asset);
    return asset;
}

} // namespace Trunel::Pack
