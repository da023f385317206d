#include <gtest/gtest.h>
#include <orvane/signing.h>

#include <filesystem>

#include "tests/support/scratch_folder.h"
#include "tests/support/signing.h"

namespace {

using WindowsKeyFiles = InScratchFolder;

TEST_F(WindowsKeyFiles, LetterCaseAndTrailingDotsMakeNoSecondFile) {
  for (const char* spelling : {"KEY", "key."}) {
    EXPECT_EQ(Thrown([&] { return generateAndSaveKeyPair("key", spelling); }), kOneFileForBoth);
    EXPECT_TRUE(std::filesystem::is_empty(".")) << spelling;
  }
}

}  // namespace
