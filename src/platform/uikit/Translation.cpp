/*
 * Keeps the translated texts and the branch of the UI in one Language object, which is fetched
 * from the host as a service. Setting either raises the revision, so a reader that remembers the
 * number can tell when to look again.
 */
#include "platform/uikit/Translation.h"

#include "platform/base/FormatError.h"
#include "platform/engine/core/Host.h"

#include <fmt/format.h>
#include <pugixml.hpp>

namespace Trunel::UiKit {
namespace {

struct Language {
    StringMap<std::string> Texts;
    std::string Branch;
    int Revision = 0;
};

Language& CurrentLanguage()
{
    return Engine::Host::Service<Language>();
}

// When a name occurs twice the later text wins. An entry without a name is stored under the empty
// one.
StringMap<std::string> ParseTexts(std::string_view xml)
{
    StringMap<std::string> texts;
    if (Strings::Trim(xml).empty())
        return texts;

    pugi::xml_document document;
    // Text made only of spaces is kept when it is all that an element holds.
    const pugi::xml_parse_result result = document.load_buffer(
        xml.data(), xml.size(), pugi::parse_default | pugi::parse_ws_pcdata_single, pugi::encoding_utf8);
    if (!result)
        throw FormatError(
            fmt::format("The translation is not XML: {} at byte {}.", result.description(), result.offset));

    // The root may have any name.
    for (const pugi::xml_node entry : document.document_element().children("string"))
        texts.insert_or_assign(entry.attribute("name").value(), entry.text().get());
    return texts;
}

} // namespace

void Translation::SetStringSource(std::string_view xml)
{
    // Parsing comes first, so when it throws, the old texts and the revision stay as they were.
    CurrentLanguage().Texts = ParseTexts(Strings::WithoutByteOrderMark(xml));
    ++CurrentLanguage().Revision;
}

// The pointer leads into the stored map, so it must not be kept past the next SetStringSource.
const std::string* Translation::Find(std::string_view name)
{
    const StringMap<std::string>& texts = CurrentLanguage().Texts;
    const auto found = texts.find(name);
    return found != texts.end() ? &found->second : nullptr;
}

const std::string& Translation::GetBranch()
{
    return CurrentLanguage().Branch;
}

void Translation::SetBranch(std::string branch)
{
    CurrentLanguage().Branch = std::move(branch);
    ++CurrentLanguage().Revision;
}

int Translation::GetRevision()
{
    return CurrentLanguage().Revision;
}

} // namespace Trunel::UiKit
