#include <cryptopp/files.h>
#include <gtest/gtest.h>
#include <orvane/signing.h>

#include <filesystem>
#include <regex>

#include "tests/support/scratch_folder.h"
#include "tests/support/signing.h"

namespace {

namespace fs = std::filesystem;
using KeyFiles = InScratchFolder;
using OpenErr = CryptoPP::FileSink::OpenErr;

TEST_F(KeyFiles, ReplaceOldContentWithOneLineThatServesAsAKeyText) {
  Write("private", std::string(100, '#'));
  Write("public", std::string(100, '#'));
  ASSERT_TRUE(generateAndSaveKeyPair("private", "public"));

  const std::string privateKey = Read("private");
  const std::string publicKey = Read("public");
  EXPECT_TRUE(std::regex_match(privateKey, std::regex("([A-Za-z0-9+/=]{4}){1,3}\n"))) << privateKey;
  EXPECT_TRUE(std::regex_match(publicKey, std::regex("[A-Za-z0-9+/]{14}==\n"))) << publicKey;
  OutBuffer signature;
  ASSERT_TRUE(signMessage(privateKey.c_str(), "m", signature.data()));
  EXPECT_TRUE(verifyMessage(publicKey.c_str(), "m", signature.text()));
}

TEST_F(KeyFiles, AreWrittenPrivateKeyFirst) {
  const std::string cannotOpen = "FileSink: error opening file for writing: ";
  EXPECT_EQ(Thrown<OpenErr>([] { return generateAndSaveKeyPair("", ""); }), cannotOpen);
  EXPECT_EQ(Thrown<OpenErr>([] { return generateAndSaveKeyPair("no/private", "public"); }),
            cannotOpen + "no/private");
  EXPECT_TRUE(fs::is_empty("."));

  EXPECT_EQ(Thrown<OpenErr>([] { return generateAndSaveKeyPair("private", "no/public"); }),
            cannotOpen + "no/public");
  EXPECT_TRUE(Read("private").ends_with('\n'));
}

TEST_F(KeyFiles, NeedBothNames) {
  EXPECT_EQ(Thrown([] { return generateAndSaveKeyPair(nullptr, "a"); }), "privateKeyFile is null");
  EXPECT_EQ(Thrown([] { return generateAndSaveKeyPair("a", nullptr); }), "publicKeyFile is null");
  EXPECT_TRUE(fs::is_empty("."));
}

TEST_F(KeyFiles, RefuseOneNewFileForBothKeys) {
  for (const std::string& spelling : {std::string("a"), {"./a"}, fs::absolute("a").string()}) {
    EXPECT_EQ(Thrown([&] { return generateAndSaveKeyPair("a", spelling.c_str()); }),
              kOneFileForBoth);
    EXPECT_TRUE(fs::is_empty(".")) << spelling;
  }
}

TEST_F(KeyFiles, RefuseOneExistingFileForBothKeys) {
  Write("a", "old key");
  fs::create_hard_link("a", "link");
  for (const char* spelling : {"a", "./a", "link"}) {
    EXPECT_EQ(Thrown([&] { return generateAndSaveKeyPair("a", spelling); }), kOneFileForBoth);
    EXPECT_EQ(Read("a"), "old key") << spelling;
  }
}

}  // namespace
