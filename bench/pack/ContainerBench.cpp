/*
 * Measures what unwrapping an encrypted container costs beyond the decryption itself. The same 16
 * MiB payload is encrypted twice with one key, once inside a container for EncryptSerializer and
 * once bare for OpenSSL, and the two times are compared.
 */
#include "kernel/crypto/AESEncryption.h"
#include "pack/ContainerWriter.h"
#include "platform/base/ScopeExit.h"
#include "resource/serialize/ResourceSerializer.h"
#include "support/Bench.h"

#include <openssl/evp.h>

namespace Trunel {
namespace {

// Sixteen bytes, as AES-128 needs: OpenSSL gets only a pointer and reads that many.
constexpr std::string_view Key = "0123456789abcdef";

void DecryptWithOpenSsl(ByteSpan ciphertext)
{
    EVP_CIPHER_CTX* context = EVP_CIPHER_CTX_new();
    const ScopeExit freeContext([&] { EVP_CIPHER_CTX_free(context); });
    EVP_DecryptInit_ex2(context, EVP_aes_128_cbc(), AsBytes(Key).data(), AsBytes(AESEncryption::DefaultIV).data(),
                        nullptr);
    // With padding on, OpenSSL holds back the last block until a final call. Without it, the
    // single update below writes every block, and a buffer of the ciphertext's size is enough.
    EVP_CIPHER_CTX_set_padding(context, 0);

    const auto output = std::make_unique_for_overwrite<std::uint8_t[]>(ciphertext.size());
    int written = 0;
    EVP_DecryptUpdate(context, output.get(), &written, ciphertext.data(), static_cast<int>(ciphertext.size()));
    Bench::DoNotOptimize(output[written - 1]);
}

} // namespace

void Bench::Run()
{
    const auto envelope = std::make_shared<AESEncryption>(Key);
    const ByteBuffer payload(std::size_t{16} << 20U, 7);
    const Bytes container = Pack::ContainerWriter(envelope).Wrap(payload);
    const Bytes ciphertext = envelope->Encrypt(payload);
    const EncryptSerializer serializer(envelope);

    const double ratio = Ratio([&] { DoNotOptimize(serializer.Deserialize(container).value()); },
                               [&] { DecryptWithOpenSsl(ciphertext); });
    ReportAtMost("Unwrapping a 16 MiB encrypted container / OpenSSL decrypting it", ratio, 2);
}

} // namespace Trunel
