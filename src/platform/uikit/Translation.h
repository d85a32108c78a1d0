#pragma once

#include "platform/base/Strings.h"

namespace Trunel::UiKit {

/// The language of the UI: texts that replace those built into the packages, and the branch, which chooses among the
/// variants of an item.
class Translation {
public:
    /// Replaces all translated texts by those of an XML document; an empty text leaves none:
    ///
    ///     <strings> <string name="Package/Component/element">Text</string> </strings>
    ///
    /// Throws FormatError, and keeps the texts it had, for anything else.
    static void SetStringSource(std::string_view xml);
    /// Null when the source has no text of that name.
    static const std::string* Find(std::string_view name);

    static const std::string& GetBranch();
    static void SetBranch(std::string branch);

    /// Grows whenever the source or the branch is set, so that what is on screen can follow.
    static int GetRevision();
};

} // namespace Trunel::UiKit
