#pragma once

#include "art/Canvas.h"

#include <filesystem>
#include <string_view>

namespace Trunel::Art {

/// Where the art goes. Paths are relative to the project's "Assets/Resources", and their folders are made on the way.
class Output {
public:
    explicit Output(const std::filesystem::path& projectDir) : m_Resources(projectDir / "Assets/Resources") {}

    void Save(std::string_view path, ByteSpan file) const;
    void Save(std::string_view path, const Canvas& canvas) const { Save(path, canvas.GetImage().EncodePng()); }

private:
    std::filesystem::path m_Resources;
};

} // namespace Trunel::Art
