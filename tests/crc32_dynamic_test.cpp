#include "checksum/crc32_dynamic.h"

#include <gtest/gtest.h>

#include <numeric>
#include <utility>

#include "tests/support/values.h"

namespace {

// The result code and the checksum.
using Outcome = std::pair<DWORD, DWORD>;

class Crc32 : public testing::Test {
 protected:
  [[nodiscard]] Outcome OfText(const WCHAR* text) const {
    DWORD crc = 0xBAD;
    const DWORD code = checksum.ChecksumText(text, crc);
    return {code, crc};
  }

  [[nodiscard]] Outcome OfBuffer(const void* data, DWORD length) const {
    DWORD crc = 0xBAD;
    const DWORD code = checksum.ChecksumBuffer(static_cast<const BYTE*>(data), length, crc);
    return {code, crc};
  }

  CCrc32Dynamic checksum;
};

TEST_F(Crc32, GivesTheStandardValues) {
  const std::pair<std::string, DWORD> cases[] = {
      {"", 0}, {"abc", 0x352441C2}, {"123456789", 0xCBF43926}};
  for (const auto& [text, crc] : cases) {
    checksum.BuildTable();
    EXPECT_EQ(OfText(Wide(text).GetString()), Outcome(0, crc));
    EXPECT_EQ(OfBuffer(text.data(), static_cast<DWORD>(text.size())), Outcome(0, crc));
  }
  Bytes everyByte(256);
  std::iota(everyByte.begin(), everyByte.end(), BYTE{0});
  EXPECT_EQ(OfBuffer(everyByte.data(), 256), Outcome(0, 0x29058C73));
}

TEST_F(Crc32, TextGivesOnlyItsLowBytes) {
  checksum.BuildTable();
  EXPECT_EQ(OfText(ORVANE_TEXT("\u0141\u0100\u00E9")), OfBuffer("A\0\xE9", 3));
}

TEST_F(Crc32, ReportsAMissingTableBeforeANullInput) {
  EXPECT_EQ(OfText(ORVANE_TEXT("a")), Outcome(23, 0));
  EXPECT_EQ(OfBuffer(nullptr, 1), Outcome(23, 0));

  checksum.BuildTable();
  EXPECT_EQ(OfText(nullptr), Outcome(87, 0));
  EXPECT_EQ(OfBuffer(nullptr, 1), Outcome(87, 0));
  EXPECT_EQ(OfBuffer(nullptr, 0), Outcome(0, 0));

  checksum.ReleaseTable();
  EXPECT_EQ(OfText(nullptr), Outcome(23, 0));
  EXPECT_EQ(OfBuffer("a", 1), Outcome(23, 0));
}

}  // namespace
