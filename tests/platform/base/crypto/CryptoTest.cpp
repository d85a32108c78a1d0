/*
 * Holds the crypto helpers to known results and to their refusals. Digests and key derivation are
 * compared as hex text. Open must return the message when the key, the first argument, the label
 * and the sealed bytes match those of Seal, and must refuse when one of them differs. Signing keys
 * go through PEM text and back to show that they still sign and verify alike.
 */
#include "platform/base/crypto/AuthenticatedCipher.h"
#include "platform/base/crypto/CryptoError.h"
#include "platform/base/crypto/Digest.h"
#include "platform/base/crypto/Signature.h"

#include <gtest/gtest.h>

namespace Trunel::Crypto {
namespace {

TEST(Digests, MatchThePublishedVectors)
{
    EXPECT_EQ(ToHex(Md5({})), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(ToHex(Sha256(AsBytes("abc"))), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    EXPECT_EQ(ToHex(HmacSha256(AsBytes("Jefe"), AsBytes("what do ya want for nothing?"))),
              "5bdcc146bf60754e6a042426089575c75a003f089d2739839dec58b964ec3843");
    EXPECT_EQ(ToHex(HmacSha256({}, {})), "b613679a0814d9ec772f95d778c35fc5ff1697c493715653c6c712144292c5ad");
    EXPECT_EQ(ToHex(DeriveKey(AsBytes("passwd"), AsBytes("salt"), 1)),
              "55ac046e56e3089fec1691c22544b605f94185216dde0465e68b9d57c20dacbc");
    // The third argument, 1 above, may not be 0: that throws and returns no key.
    EXPECT_THROW(DeriveKey({}, {}, 0), CryptoError);
}

TEST(AuthenticatedCipher, OpensOnlyWhatWasSealedAsItWas)
{
    const AuthenticatedCipher cipher({});
    const ByteBuffer message(16);
    EXPECT_EQ(ToHex(cipher.Seal({}, message)), "cea7403d4d606b6e074ec5d3baf39d18d0d1c8a799996bf0265b98b5d48ab919");
    // An empty message opens as an empty buffer, which is not the same as the false result of a
    // refusal.
    EXPECT_EQ(cipher.Open({}, cipher.Seal({}, {})), ByteBuffer());

    const ByteSpan label = AsBytes("page 1");
    const ByteBuffer sealed = cipher.Seal({1}, message, label);
    EXPECT_EQ(cipher.Open({1}, sealed, label), message);
    EXPECT_FALSE(cipher.Open({2}, sealed, label));
    EXPECT_FALSE(cipher.Open({1}, sealed, AsBytes("page 2")));
    EXPECT_FALSE(AuthenticatedCipher({7}).Open({1}, sealed, label));
    // Flips the lowest bit of one byte at a time, and also cuts the data to i bytes, from none up
    // to one short of the whole. A failure prints i.
    for (std::size_t i = 0; i < sealed.size(); ++i) {
        ByteBuffer altered = sealed;
        altered[i] ^= 1U;
        EXPECT_FALSE(cipher.Open({1}, altered, label)) << i;
        EXPECT_FALSE(cipher.Open({1}, ByteSpan(sealed).first(i), label)) << i;
    }
}

TEST(Signatures, HoldForOneKeyAndOneMessageAndSurviveTheKeyFiles)
{
    const SigningKey key = SigningKey::Generate();
    const Signature signature = key.Sign(AsBytes("attack at dawn"));
    // Equal signatures need a signing method without randomness as well as a key that survives
    // PEM.
    EXPECT_EQ(SigningKey::FromPem(key.ToPem()).Sign(AsBytes("attack at dawn")), signature);

    const PublicKey publicKey = PublicKey::FromPem(key.GetPublicKey().ToPem());
    EXPECT_TRUE(publicKey.Verify(AsBytes("attack at dawn"), signature));
    EXPECT_FALSE(publicKey.Verify(AsBytes("attack at dusk"), signature));
    EXPECT_FALSE(publicKey.Verify(AsBytes("attack at dawn"), ByteSpan(signature).first(63)));
    EXPECT_FALSE(SigningKey::Generate().GetPublicKey().Verify(AsBytes("attack at dawn"), signature));

    EXPECT_THROW(SigningKey::FromPem(publicKey.ToPem()), CryptoError);
    EXPECT_THROW(PublicKey::FromPem(""), CryptoError);
}

} // namespace
} // namespace Trunel::Crypto
