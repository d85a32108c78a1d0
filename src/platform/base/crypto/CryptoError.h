#pragma once

#include <stdexcept>

namespace Trunel::Crypto {

/// A key, nonce or message does not suit the algorithm.
class CryptoError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace Trunel::Crypto
