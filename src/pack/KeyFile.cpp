#include "pack/KeyFile.h"

#include "pack/PackError.h"
#include "platform/base/File.h"
#include "platform/base/ScopeExit.h"

#include <cerrno>
#include <cstdlib>

#include <unistd.h>

namespace Trunel::Pack {
namespace {

void CreateKey(const std::filesystem::path& file)
{
    std::filesystem::create_directories(file.parent_path());

    // A temporary file is private from its first moment.
    std::string draft = file.native() + ".XXXXXX";
    const int descriptor = mkstemp(draft.data());
    if (descriptor < 0)
        throw std::system_error(errno, std::generic_category(), "Cannot create the key");
    close(descriptor);
    const ScopeExit removeDraft([&] { unlink(draft.c_str()); });

    File output(draft, File::Mode::ReadWrite);
    output.Write(0, AsBytes(Crypto::SigningKey::Generate().ToPem()));
    output.Sync();
    // Unlike renaming, this never replaces a key that another run has made meanwhile.
    if (link(draft.c_str(), file.c_str()) != 0 && errno != EEXIST)
        throw std::system_error(errno, std::generic_category(), "Cannot create the key");
}

} // namespace

Crypto::SigningKey LoadOrCreateKey(const std::filesystem::path& file)
{
    return WorkOn(file, [&] {
        if (!std::filesystem::exists(file))
            CreateKey(std::filesystem::absolute(file));
        return Crypto::SigningKey::FromPem(File::ReadAll(file).Text());
    });
}

} // namespace Trunel::Pack
