#pragma once

#include "platform/base/Value.h"
#include "platform/java/Object.h"

namespace Trunel {

/// One call that fills a Java parameter object.
struct MorvaSetter {
    const char* Name;
    Java::Argument Argument;
};

// Every setter of the class, in the order in which they are called, with a default for each key that is absent.
// A value of the wrong kind, or too large for its integer, throws QoException, which names the key but not the value.
std::vector<MorvaSetter> ReadMorvaPayParams(const ValueMap& payParams);
std::vector<MorvaSetter> ReadMorvaLogParams(const ValueMap& userExtraData);

} // namespace Trunel
