#pragma once

namespace Trunel {

/// What BaseComponent::DoGC needs of the UI and resource components.
class IRecycler {
public:
    virtual ~IRecycler() = default;
    /// Frees at once what the periodic recycling would.
    virtual void GC() = 0;
};

} // namespace Trunel
