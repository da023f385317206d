#include "signing/tav_asym_keys.h"

#include <cryptopp/osrng.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "signing/key_texts.h"
#include "tests/support/scratch_folder.h"
#include "tests/support/signing.h"

namespace TavAsymLib {
namespace {

using CryptoPP::Integer;

class SigningContext : public InScratchFolder {
 protected:
  // A valid curve whose order is barely above 2^32, so that its signatures have ten bytes and
  // practically always begin with a zero.
  void UseCurveThatRejects() {
    *context.m_curve = {Integer("4294968317"), Integer("4294968314"), Integer("116021")};
    *context.m_basePoint = {Integer("2"), Integer("2045783122")};
    context.m_order = Integer("4294967387");
  }

  void Load(EcPrivateKey& key, const Integer& exponent) const {
    key.Initialize(*context.m_curve, *context.m_basePoint, context.m_order, exponent);
  }

  static EcPublicKey PublicKeyOf(const EcPrivateKey& privateKey) {
    EcPublicKey key;
    privateKey.MakePublicKey(key);
    return key;
  }

  TavAsymKeys context;
};

TEST_F(SigningContext, HoldsAValidCurveOfFortyBits) {
  CryptoPP::AutoSeededRandomPool pool;
  const CryptoPP::DL_GroupParameters_EC<CryptoPP::ECP> group(*context.m_curve, *context.m_basePoint,
                                                             context.m_order);
  EXPECT_TRUE(group.Validate(pool, 3));
  EXPECT_EQ(context.m_curve->FieldSize().BitCount(), 40U);
  EXPECT_EQ(context.m_order.BitCount(), 40U);
}

TEST_F(SigningContext, WritesTheKnownKeysByteForByte) {
  for (const KnownAnswer& known : kKnownAnswers) {
    EcPrivateKey key;
    Load(key, Integer(known.exponent));
    EXPECT_TRUE(context.savePrivateKey(key, "private"));
    EXPECT_TRUE(context.savePublicKey(PublicKeyOf(key), "public"));
    EXPECT_EQ(Read("private"), std::string(known.privateKey) + '\n');
    EXPECT_EQ(Read("public"), std::string(known.publicKey) + '\n');
  }
}

TEST_F(SigningContext, PadsSmallCoordinatesWithZeros) {
  EcPublicKey key;
  key.Initialize(*context.m_curve, *context.m_basePoint, context.m_order,
                 {Integer::One(), Integer::Two()});
  EXPECT_EQ(encodePublicKey(key), "AAAAAAEAAAAAAg==");
}

TEST_F(SigningContext, SigningGivesUpAfterFiveValidatedAttempts) {
  struct CountingKey : EcPrivateKey {
    bool Validate(CryptoPP::RandomNumberGenerator& pool, unsigned level) const override {
      levels.push_back(level);
      return EcPrivateKey::Validate(pool, level);
    }
    mutable std::vector<unsigned> levels;
  } key;
  UseCurveThatRejects();
  Load(key, Integer("12345"));

  OutBuffer signature;
  EXPECT_FALSE(context.signWithPrivateKey(key, "m", signature.data()));
  EXPECT_TRUE(signature.untouched());
  EXPECT_EQ(key.levels, std::vector<unsigned>(5, 3));
}

TEST_F(SigningContext, FiveRejectedKeysLeaveTheBuffersButStillFillTheFiles) {
  UseCurveThatRejects();
  OutBuffer out;
  EXPECT_FALSE(context.generateKeyPair(out.data(), out.data()));
  EXPECT_TRUE(out.untouched());

  EXPECT_FALSE(context.generateAndSaveKeyPair("private", "public"));
  EcPrivateKey key;
  Load(key, decodePrivateKey(Read("private")));
  EXPECT_EQ(Read("public"), encodePublicKey(PublicKeyOf(key)) + '\n');
}

TEST_F(SigningContext, InvalidGroupIsRefusedBeforeAnyOutput) {
  context.m_order += 2;
  OutBuffer out;
  EXPECT_EQ(Thrown([&] { return context.generateKeyPair(out.data(), out.data()); }),
            "Private Key Validation Failure");
  EXPECT_EQ(Thrown([&] { return context.generateAndSaveKeyPair("private", "public"); }),
            "Private Key Validation Failure");
  EXPECT_TRUE(out.untouched());
  EXPECT_TRUE(std::filesystem::is_empty("."));
}

}  // namespace
}  // namespace TavAsymLib
