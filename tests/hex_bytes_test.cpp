#include "registry/hex_bytes.h"

#include <gtest/gtest.h>

#include "tests/support/values.h"

namespace {

TEST(HexBytes, AreWrittenWithAnySeparatorAndLineLength) {
  const BYTE bytes[] = {0x00, 0x0A, 0xB0, 0xFF};
  EXPECT_EQ(Narrow(FormatHexBytes(bytes, 4, Wide("; "), 2)), "00; 0a; b0; \\\nff");
  EXPECT_EQ(Narrow(FormatHexBytes(bytes, 3, Wide(""), 1)), "000a\\\nb0\\\n");
  EXPECT_EQ(Narrow(FormatHexBytes(nullptr, 0, Wide(","), 16)), "");
}

TEST(HexBytes, AreReadStrictlyInPairs) {
  const struct {
    const WCHAR* text;
    Bytes bytes;
    HRESULT result;
  } cases[] = {
      {ORVANE_TEXT(""), {}, S_OK},
      {ORVANE_TEXT("1,2,3,4"), {0x12, 0x34}, S_OK},
      {ORVANE_TEXT("abc"), {0xAB, 0x0C}, S_OK},
      {ORVANE_TEXT("01,\\\n02,\\\r03,\\\r\n04"), {1, 2, 3, 4}, S_OK},
      {ORVANE_TEXT(" 1\t2,3 4z0x"), {1, 2, 3, 4, 0}, S_OK},
      {ORVANE_TEXT("zz,z1,01"), {1}, E_FAIL},
      {ORVANE_TEXT("-1,+2"), {}, E_FAIL},
      {ORVANE_TEXT("01 "), {1}, E_FAIL},
      {ORVANE_TEXT("\u0131\u0132"), {}, E_FAIL},  // the low bytes are digits
  };
  for (const auto& [input, expected, result] : cases) {
    SCOPED_TRACE(Narrow(input));
    CString text = input;
    CByteArray bytes;
    EXPECT_EQ(ParseHexBytes(text, Wide(","), bytes), result);
    EXPECT_EQ(Bytes(bytes.GetData(), bytes.GetData() + bytes.GetSize()), expected);
  }
}

TEST(HexBytes, ReadingStripsTheTextAndAppendsToTheArray) {
  CString text = Wide("0a,FF\\\n10");
  CByteArray bytes;
  bytes.Add(0x7F);
  EXPECT_EQ(ParseHexBytes(text, Wide(","), bytes), S_OK);
  EXPECT_EQ(Narrow(text), "0aFF10");
  EXPECT_EQ(Bytes(bytes.GetData(), bytes.GetData() + bytes.GetSize()),
            (Bytes{0x7F, 0x0A, 0xFF, 0x10}));
}

}  // namespace
