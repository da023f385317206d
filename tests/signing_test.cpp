#include "tests/support/signing.h"

#include <cryptopp/asn.h>
#include <gtest/gtest.h>
#include <orvane/signing.h>

#include <regex>
#include <set>
#include <string>
#include <thread>
#include <vector>

extern "C" bool SignAndVerifyFromC();

namespace {

constexpr KnownAnswer kKnown = kKnownAnswers[1];
constexpr const char* kPointOffTheCurve = "AAAAAAAAAAAAAA==";

std::string Sign(const char* privateKey, const char* message) {
  OutBuffer signature;
  EXPECT_TRUE(signMessage(privateKey, message, signature.data()));
  EXPECT_TRUE(signature.untouchedBehindNul());
  return signature.text();
}

TEST(Verify, AcceptsKnownAnswersAndNothingTamperedWith) {
  for (const KnownAnswer& known : kKnownAnswers) {
    SCOPED_TRACE(known.signature);
    EXPECT_TRUE(verifyMessage(known.publicKey, known.message, known.signature));

    const std::string longer = std::string(known.message) + ' ';
    EXPECT_FALSE(verifyMessage(known.publicKey, longer.c_str(), known.signature));
    for (const KnownAnswer& other : kKnownAnswers) {
      EXPECT_EQ(verifyMessage(other.publicKey, known.message, known.signature), &other == &known);
    }
    for (std::size_t i = 0; i < 16; ++i) {
      std::string changed = known.signature;
      changed[i] = changed[i] == 'B' ? 'C' : 'B';
      EXPECT_FALSE(verifyMessage(known.publicKey, known.message, changed.c_str())) << changed;
    }
  }
}

TEST(Verify, ReadsTextsLeniently) {
  for (const char* key :
       {"W37y1NM0VXTrdQ==\n", "W37y1NM0VXTrdQ", "W37y 1NM0\xFFVXTr dQ", "W37y1NM0VXTrdQABCD"}) {
    EXPECT_TRUE(verifyMessage(key, kKnown.message, kKnown.signature)) << key;
  }
  for (const char* signature : {"5utrmtaz54476ugq", "5UTR:MTAZ 5447\n6UGQ", "LO015UTRMTAZ54476UGQ",
                                "5UTRMTAZ54476UGQ99999"}) {
    EXPECT_TRUE(verifyMessage(kKnown.publicKey, kKnown.message, signature)) << signature;
  }
}

TEST(Verify, RefusesShortOrOutOfRangeTextsWithoutThrowing) {
  for (const char* key : {"", "====", "W37y1NM0VXTrd"}) {
    EXPECT_FALSE(verifyMessage(key, kKnown.message, kKnown.signature)) << key;
  }
  for (const char* signature :
       {"", "5UTRMTAZ54476UG", "AAAAAAAAAAAAAAAA", "9999999954476UGQ", "5UTRMTAZ99999999"}) {
    EXPECT_FALSE(verifyMessage(kKnown.publicKey, kKnown.message, signature)) << signature;
  }
  EXPECT_FALSE(verifyMessage(kPointOffTheCurve, kKnown.message, "5UTR"));
}

TEST(Verify, ThrowsForAPointOffTheCurve) {
  for (const char* key : {kPointOffTheCurve, "/////////////w=="}) {
    EXPECT_EQ(Thrown<CryptoPP::CryptoMaterial::InvalidMaterial>(
                  [&] { return verifyMessage(key, kKnown.message, kKnown.signature); }),
              "CryptoMaterial: this object contains invalid values");
  }
}

TEST(Sign, GivesFreshWellFormedSignaturesThatVerify) {
  // Enough of them that a leading zero byte (1 in 233) would show if it were let through.
  constexpr std::size_t kCount = 1500;
  const std::regex form("(?!A[A-D])[A-KMNP-Z2-9]{16}");
  std::set<std::string> seen;
  for (std::size_t i = 0; i < kCount; ++i) {
    const KnownAnswer& known = kKnownAnswers[i % std::size(kKnownAnswers)];
    const std::string signature = Sign(known.privateKey, "m");
    ASSERT_TRUE(std::regex_match(signature, form)) << signature;
    ASSERT_TRUE(verifyMessage(known.publicKey, "m", signature.c_str()));
    seen.insert(signature);
  }
  EXPECT_GT(seen.size(), kCount - 3);
}

TEST(Sign, CoversEveryByteOfTheMessage) {
  std::string message(100'000, '\xE9');
  const std::string signature = Sign(kKnown.privateKey, message.c_str());
  EXPECT_TRUE(verifyMessage(kKnown.publicKey, message.c_str(), signature.c_str()));
  message.back() = '\x69';
  EXPECT_FALSE(verifyMessage(kKnown.publicKey, message.c_str(), signature.c_str()));
}

TEST(Sign, ReadsTheKeyLeniently) {
  for (const char* key : {"AgYA5fTI88o=\n", "AgYA5fTI88o", "AgYA 5fTI 88o=", "AgYA5fTI88oBAgME"}) {
    EXPECT_TRUE(verifyMessage(kKnown.publicKey, "m", Sign(key, "m").c_str())) << key;
  }
}

TEST(Sign, ReportsFailuresInOrderAndWritesNothing) {
  OutBuffer out;
  // Empty, another tag, content cut short, an indefinite length, a huge length.
  for (const char* malformed : {"", "AwEB", "AgYA5fTI", "AoABAAA=", "Aoj//////////wE="}) {
    EXPECT_THROW(signMessage(malformed, "", nullptr), CryptoPP::BERDecodeErr) << malformed;
  }
  // 0, -1 and the order itself.
  for (const char* outOfRange : {"AgEA", "AgH/", "AgYA6NScIg0="}) {
    SCOPED_TRACE(outOfRange);
    EXPECT_EQ(Thrown([&] { return signMessage(outOfRange, "", nullptr); }),
              "Signature memory not allocated");
    EXPECT_EQ(Thrown([&] { return signMessage(outOfRange, "", out.data()); }), "Message is empty");
    EXPECT_EQ(Thrown([&] { return signMessage(outOfRange, "m", out.data()); }),
              "Private Key Validation Failure");
  }
  EXPECT_TRUE(out.untouched());
}

TEST(GenerateKeyPair, GivesFreshWellFormedPairsThatWorkTogether) {
  const std::regex privateForm("Ag(?=.{2}$|.{6}$|.{10}$)[A-Za-z0-9+/]+={0,2}");
  const std::regex publicForm("[A-Za-z0-9+/]{14}==");
  std::set<std::string> seen;
  for (int i = 0; i < 50; ++i) {
    OutBuffer privateKey;
    OutBuffer publicKey;
    ASSERT_TRUE(generateKeyPair(privateKey.data(), publicKey.data()));
    EXPECT_TRUE(std::regex_match(privateKey.text(), privateForm)) << privateKey.text();
    EXPECT_TRUE(std::regex_match(publicKey.text(), publicForm)) << publicKey.text();
    EXPECT_TRUE(privateKey.untouchedBehindNul() && publicKey.untouchedBehindNul());
    EXPECT_TRUE(verifyMessage(publicKey.text(), "m", Sign(privateKey.text(), "m").c_str()));
    EXPECT_TRUE(seen.insert(privateKey.text()).second);
  }
}

TEST(Signing, NamesANullArgumentAndWritesNothing) {
  OutBuffer out;
  EXPECT_EQ(Thrown([&] { return generateKeyPair(nullptr, out.data()); }), "privateKeyOut is null");
  EXPECT_EQ(Thrown([&] { return generateKeyPair(out.data(), nullptr); }), "publicKeyOut is null");
  EXPECT_EQ(Thrown([&] { return signMessage(nullptr, "m", out.data()); }),
            "privateKeyText is null");
  EXPECT_EQ(Thrown([&] { return signMessage("AgEB", nullptr, out.data()); }), "message is null");
  EXPECT_EQ(Thrown([] { return verifyMessage(nullptr, "", ""); }), "publicKeyText is null");
  EXPECT_EQ(Thrown([] { return verifyMessage("", nullptr, ""); }), "message is null");
  EXPECT_EQ(Thrown([] { return verifyMessage("", "", nullptr); }), "signatureText is null");
  EXPECT_TRUE(out.untouched());
}

TEST(Signing, WorksOnSeveralThreadsAtOnce) {
  std::vector<std::jthread> threads(8);
  for (std::jthread& thread : threads) {
    thread = std::jthread([] {
      for (int i = 0; i < 20; ++i) {
        EXPECT_TRUE(SignAndVerifyFromC());
        EXPECT_EQ(Thrown([] { return signMessage("AgEB", "m", nullptr); }),
                  "Signature memory not allocated");
      }
    });
  }
}

TEST(Signing, ByFileNamesTakeKeyTexts) {
  OutBuffer signature;
  ASSERT_TRUE(signMessageByFile(kKnown.privateKey, "m", signature.data()));
  EXPECT_TRUE(verifyMessageByFile(kKnown.publicKey, "m", signature.text()));
}

TEST(Signing, StubsTouchNothing) {
  OutBuffer key;
  OutBuffer data;
  EXPECT_EQ(rc4Encrypt(key.data(), data.data(), 8), data.data());
  EXPECT_TRUE(key.untouched() && data.untouched());
  EXPECT_EQ(rc4Encrypt(nullptr, nullptr, 8), nullptr);
  EXPECT_TRUE(memdump());
}

}  // namespace
