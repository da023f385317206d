/*
 * Runs generateAndSaveKeyPair in a scratch folder and looks at what POSIX adds: permission bits,
 * symbolic links and a full device. The umask is process-wide, so the test that changes it puts it
 * back.
 */
#include <cryptopp/files.h>
#include <gtest/gtest.h>
#include <orvane/signing.h>
#include <sys/stat.h>

#include <filesystem>

#include "tests/support/scratch_folder.h"
#include "tests/support/signing.h"

namespace {

namespace fs = std::filesystem;
using PosixKeyFiles = InScratchFolder;

unsigned Mode(const char* name) { return static_cast<unsigned>(fs::status(name).permissions()); }

TEST_F(PosixKeyFiles, NewPrivateKeyIsItsOwnersAlone) {
  fs::create_symlink("target", "dangling");
  // An empty mask proves that 0600 is the function's own choice. Under 0277 a plain creation with
  // 0600 would end as 0400, so "strict" shows that the mode does not depend on the mask.
  const mode_t previous = umask(0);
  EXPECT_TRUE(generateAndSaveKeyPair("private", "public"));
  EXPECT_TRUE(generateAndSaveKeyPair("dangling", "public"));
  umask(0277);
  EXPECT_TRUE(generateAndSaveKeyPair("strict", "public"));
  umask(previous);

  EXPECT_EQ(Mode("private"), 0600U);
  EXPECT_EQ(Mode("target"), 0600U);
  EXPECT_EQ(Mode("strict"), 0600U);
  EXPECT_EQ(Mode("public"), 0666U);
}

TEST_F(PosixKeyFiles, ExistingFileKeepsItsMode) {
  Write("private", "old key");
  chmod("private", 0640);
  ASSERT_TRUE(generateAndSaveKeyPair("private", "public"));
  EXPECT_EQ(Mode("private"), 0640U);
}

TEST_F(PosixKeyFiles, SymbolicLinkIsNoSecondFile) {
  fs::create_symlink("a", "link");
  EXPECT_EQ(Thrown([] { return generateAndSaveKeyPair("a", "link"); }), kOneFileForBoth);
  EXPECT_EQ(Thrown([] { return generateAndSaveKeyPair("link", "a"); }), kOneFileForBoth);
  // The refusal comes before any write, or "a" would exist through the link.
  EXPECT_FALSE(fs::exists("a"));
  EXPECT_TRUE(fs::is_symlink("link"));
}

TEST_F(PosixKeyFiles, FullDiskIsReported) {
  // /dev/full opens normally and fails on writing. The private key goes first, so its failure
  // leaves no public file.
  EXPECT_THROW(generateAndSaveKeyPair("/dev/full", "public"), CryptoPP::FileSink::WriteErr);
  EXPECT_FALSE(fs::exists("public"));
  EXPECT_THROW(generateAndSaveKeyPair("private", "/dev/full"), CryptoPP::FileSink::WriteErr);
}

}  // namespace
