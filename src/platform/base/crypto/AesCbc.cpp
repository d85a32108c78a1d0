#include "platform/base/crypto/AesCbc.h"

#include "platform/base/ScopeExit.h"
#include "platform/base/crypto/OpenSsl.h"

#include <array>

namespace Trunel::Crypto {
namespace {

using AesBlock = std::array<std::uint8_t, AesCbc::BlockSize>;

const EVP_CIPHER* CbcCipherFor(ByteSpan key)
{
    OpenSsl::Require(AesCbc::IsKeySize(key.size()), "An AES key has 16, 24 or 32 bytes.");
    if (key.size() == 16)
        return EVP_aes_128_cbc();
    return key.size() == 24 ? EVP_aes_192_cbc() : EVP_aes_256_cbc();
}

} // namespace

struct AesCbc::State {
    OpenSsl::CipherContext Context{EVP_CIPHER_CTX_new()};
    AesBlock Iv{};
    bool IsEncrypting = false;
};

AesCbc::AesCbc(Direction direction, ByteSpan key, ByteSpan iv) : m_State(std::make_unique<State>())
{
    OpenSsl::Require(iv.size() == BlockSize, "An AES IV has 16 bytes.");
    std::ranges::copy(iv, m_State->Iv.begin());
    m_State->IsEncrypting = direction == Direction::Encrypt;

    EVP_CIPHER_CTX* context = m_State->Context.get();
    OpenSsl::Require(context &&
                         EVP_CipherInit_ex2(context, CbcCipherFor(key), key.data(), iv.data(), m_State->IsEncrypting,
                                            nullptr) == 1 &&
                         EVP_CIPHER_CTX_set_padding(context, 0) == 1,
                     "AES is not available.");
}

AesCbc::~AesCbc() = default;

std::size_t AesCbc::TransformBlock(ByteSpan input, std::span<std::uint8_t> output)
{
    OpenSsl::Require(input.size() % BlockSize == 0, "The data is not a whole number of AES blocks.");
    OpenSsl::Require(output.size() >= input.size(), "The output is shorter than the input.");
    OpenSsl::Update(m_State->Context.get(), input, output.data());
    return input.size();
}

Bytes AesCbc::TransformFinalBlock(ByteSpan input)
{
    const ScopeExit startOver([this] { Reset(); });
    const std::size_t size = PaddedSize(input.size());
    const std::shared_ptr<std::uint8_t[]> storage = std::make_unique_for_overwrite<std::uint8_t[]>(size);
    const std::span output(storage.get(), size);

    const std::size_t toPad = m_State->IsEncrypting ? input.size() % BlockSize : 0;
    const std::size_t written = TransformBlock(input.first(input.size() - toPad), output);
    if (toPad > 0) {
        AesBlock last{};
        std::ranges::copy(input.last(toPad), last.begin());
        TransformBlock(last, output.subspan(written));
    }
    return {storage, output};
}

void AesCbc::Reset() noexcept
{
    constexpr int SameDirection = -1;
    EVP_CipherInit_ex2(m_State->Context.get(), nullptr, nullptr, m_State->Iv.data(), SameDirection, nullptr);
}

} // namespace Trunel::Crypto
