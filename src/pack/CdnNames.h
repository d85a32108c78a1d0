#pragma once

#include "platform/base/Bytes.h"

#include <string>

// The runtime puts the names of the CDN's files into URLs and cache paths as they are.
namespace Trunel::Pack {

/// Whether the text can be one step of such a path: letters, digits, ".", "-" and "_", and not only dots.
bool IsPlainName(std::string_view name);

/// A name under which the download cache keeps the file: `basePath`, with what is not plain escaped, then "_" and
/// the MD5 of the content.
std::string GetVersionedName(std::string_view basePath, ByteSpan content);

} // namespace Trunel::Pack
