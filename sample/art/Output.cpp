/*
 * Writes a file below the resource folder, making its parent folders before the write.
 */
#include "art/Output.h"

#include "platform/base/File.h"

namespace Trunel::Art {

void Output::Save(std::string_view path, ByteSpan file) const
{
    const std::filesystem::path target = m_Resources / path;
    std::filesystem::create_directories(target.parent_path());
    File::WriteAll(target, file);
}

} // namespace Trunel::Art
