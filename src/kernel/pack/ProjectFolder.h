#pragma once

#include "kernel/core/Callbacks.h"
#include "platform/base/Bytes.h"

namespace Trunel {

/// What the editing mode's loaders share: the folder of the project that Game.txt names, read a file at a time.
class ProjectFolder {
public:
    explicit ProjectFolder(std::string kind) : m_Kind(std::move(kind)) {}

    /// Succeeds at once, even without a folder.
    void Init(const CompleteCallback& complete, const ProgressCallback& progress);
    /// Ends in "/", or is empty.
    const std::string& GetRootPath() const { return m_RootPath; }

    /// Null for a file that is missing, unreadable or outside the folder.
    std::optional<Bytes> Read(std::string_view fileName) const;
    /// The same, remembering each answer until Clear, a miss too.
    std::optional<Bytes> ReadAndKeep(std::string_view fileName);
    void Clear() { m_Kept.clear(); }

private:
    void InitRootPath();

    std::string m_Kind;
    std::string m_RootPath;
    StringMap<std::optional<Bytes>> m_Kept;
};

} // namespace Trunel
