#pragma once

namespace Trunel {

/// The deleter of a std::unique_ptr to something that a C library frees.
template <auto Free>
struct FreeWith {
    void operator()(auto* object) const { Free(object); }
};

} // namespace Trunel
