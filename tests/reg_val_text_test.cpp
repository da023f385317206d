/*
 * Checks the text form of a value in both directions. GetFormattedValue writes it,
 * GetUnformattedValue takes off quotes, line breaks and hex prefixes, and the constructor with a
 * text and a type reads it. The tables fix the odd inputs of each step, and the last test sends
 * bytes and numbers through writing and reading together.
 */
#include <gtest/gtest.h>
#include <orvane/reg_val.h>

#include <numeric>

#include "tests/support/values.h"

namespace {

// Up to 256 bytes, each byte equals its position, so a lost or doubled one is easy to see in the
// output. After 255 the count starts again at 0.
Bytes Counting(std::size_t count) {
  Bytes bytes(count);
  std::iota(bytes.begin(), bytes.end(), BYTE{0});
  return bytes;
}

TEST(TextForm, IsWrittenForEachType) {
  const Bytes text = {'a', 0, '"', 0, '%', 0, 0, 0};
  const struct {
    DWORD type;
    Bytes bytes;
    const char* plain;
    // Only the text types differ with quotes, so the other rows leave this out and take over the
    // plain form.
    const char* quoted = plain;
  } cases[] = {
      {1, text, "a\"%", "\"a\"%\""},
      {2, text, "a\"%", "\"a\"%\""},
      {6, {}, "", "\"\""},
      {3, {0x00, 0x0A, 0xFF}, "hex:00,0a,ff"},
      {8, {1}, "hex(8):01"},
      {9, {}, "hex(9):"},
      {4, {0, 0, 0, 0}, "0"},
      {4, {0xFF, 0xFF, 0xFF, 0xFF, 1}, "4294967295"},
      {5, {0, 0, 0, 1}, "16777216"},
      {4, {1, 2, 3}, ""},
      {7, {'a', 0, 0, 0, 'b', 0, 'c', 0, 0, 0, 0, 0}, "abc"},
      {0, text, ""},
      {10, text, ""},
      {11, text, ""},
      {42, text, ""},
  };
  // Quotes inside a text are not escaped. A number needs four bytes and ignores a fifth, while
  // three give an empty form. The texts of a list run together without a separator, and types
  // without a text form give an empty string.
  for (const auto& [type, bytes, plain, quoted] : cases) {
    RawValue value(type, bytes);
    EXPECT_EQ(Narrow(value.GetFormattedValue(false, true)), plain) << Dump(value);
    EXPECT_EQ(Narrow(value.GetFormattedValue(true, false)), quoted) << Dump(value);
  }
}

TEST(TextForm, WrapsBehindSeventeenBytesAndThenSixteen) {
  const auto form = [](std::size_t count, bool wrap) {
    return Narrow(RawValue(REG_BINARY, Counting(count)).GetFormattedValue(false, wrap));
  };
  const std::string sixteen = "hex:00,01,02,03,04,05,06,07,08,09,0a,0b,0c,0d,0e,0f";
  const std::string secondLine = "11,12,13,14,15,16,17,18,19,1a,1b,1c,1d,1e,1f,20";
  // The first line holds 17 bytes and later ones 16, so breaks fall behind byte 17 and byte 33. A
  // break comes even when no byte follows, but then without a comma before the backslash.
  EXPECT_EQ(form(16, true), sixteen);
  EXPECT_EQ(form(17, true), sixteen + ",10\\\n");
  EXPECT_EQ(form(18, true), sixteen + ",10,\\\n11");
  EXPECT_EQ(form(33, true), sixteen + ",10,\\\n" + secondLine + "\\\n");
  EXPECT_EQ(form(33, false), sixteen + ",10," + secondLine);
}

TEST(TextForm, LosesItsDecoration) {
  const struct {
    const char* text;
    DWORD type;
    bool stripQuotes;
    bool removeNewlines;
    const char* result;
  } cases[] = {
      {"\"\"a\"\nb\"\"", 1, true, false, "a\"\nb"},
      {"\"a\nb\r\n\"", 2, false, true, "\"ab\r\""},
      {"\n\"a\"\n", 6, true, true, "a"},
      {"\"\"\"", 1, true, true, ""},
      {"hex:01,hex:02", 3, false, false, "01,02"},
      {"\"HEX:01\n", 3, true, true, "\"HEX01\n"},
      {"hex(8):01", 3, true, true, "(8)01"},
      {"hex(8):01", 8, true, true, "01"},
      {"hex(9):01", 9, true, true, "01"},
      {"\"1:\n\"", 4, true, true, "\"1:\n\""},
      {"\"a\"", 7, true, true, "\"a\""},
  };
  // For text, quotes go from both ends only, however many there are, and line feeds go first: in
  // the third row they would otherwise shield the quotes. A carriage return stays. For bytes, the
  // flags have no effect; lower-case "hex" and the colon go wherever they stand, and "(8)" or
  // "(9)" goes only under its own type. Numbers and lists pass unchanged.
  for (const auto& [text, type, stripQuotes, removeNewlines, result] : cases) {
    EXPECT_EQ(Narrow(CRegVal::GetUnformattedValue(Wide(text), type, stripQuotes, removeNewlines)),
              result);
  }
}

TEST(TextForm, IsReadForEachType) {
  const struct {
    const WCHAR* text;
    DWORD type;
    const char* value;
  } cases[] = {
      {ORVANE_TEXT("\"a\""), 1, "1: 22 00 61 00 22 00 00 00"},
      {ORVANE_TEXT("a"), 2, "1: 61 00 00 00"},
      {nullptr, 6, "1: 00 00"},
      {ORVANE_TEXT("hex:00,0a\\\nff"), 3, "3: 00 0a ff"},
      {ORVANE_TEXT("hex:01,\\\r\n02"), 3, "3: 01 02"},
      {ORVANE_TEXT("hex(8):01,zz,02"), 8, "3: 01 02"},
      {ORVANE_TEXT("hex(9):zz"), 9, "9:"},
      {nullptr, 8, "8:"},
      {ORVANE_TEXT("42"), 5, "4: 2a 00 00 00"},
      {nullptr, 5, "4: 00 00 00 00"},
      {ORVANE_TEXT("a\0bc\0"), 7, "7: 61 00 00 00 62 00 63 00 00 00 00 00"},
      {ORVANE_TEXT(""), 7, "7: 00 00 00 00"},
      {nullptr, 7, "7: 00 00 00 00"},
      {ORVANE_TEXT("1"), 0, "0:"},
      {nullptr, 11, "11:"},
  };
  // Types 2 and 6 are stored as 1, and 5 as 4. An unreadable item such as zz is skipped and
  // reading goes on behind it, and a line break separates bytes even without a comma. A list text
  // needs two NULs at its end; the literal supplies the second. Types that cannot be read keep
  // their type and get no bytes.
  for (const auto& [text, type, value] : cases) {
    EXPECT_EQ(Dump(CRegVal(text, type)), value) << Narrow(text);
  }
}

TEST(TextForm, NumbersAreDecimalAndLimited) {
  const struct {
    const WCHAR* text;
    DWORD number;
  } cases[] = {
      {ORVANE_TEXT(" \t\n\v\f\r+012abc"), 12},
      {ORVANE_TEXT("abc"), 0},
      {ORVANE_TEXT("0x10"), 0},
      {ORVANE_TEXT("- 1"), 0},
      {ORVANE_TEXT("2147483648"), 2147483648},
      {ORVANE_TEXT("4294967296"), 4294967295},
      {ORVANE_TEXT("99999999999999999999999"), 4294967295},
      {ORVANE_TEXT("-1"), 4294967295},
      {ORVANE_TEXT("-2147483649"), 2147483648},
      {ORVANE_TEXT("-99999999999999999999999"), 2147483648},
      {ORVANE_TEXT("1\u0132"), 1},  // the low byte is that of '2'
      {ORVANE_TEXT("\uFF11"), 0},   // a full-width '1'
  };
  // Positive numbers stop at 4294967295 and negative ones at -2147483648, which is stored as
  // 2147483648. So -1 wraps to 4294967295, but -2147483649 stops at the limit. Reading ends at the
  // first character that is no ASCII digit.
  for (const auto& [text, number] : cases) {
    EXPECT_EQ(Dump(CRegVal(text, REG_DWORD)), Dump(CRegVal(number))) << Narrow(text);
  }
}

TEST(TextForm, BytesAndNumbersComeBackUnchanged) {
  const auto expectRoundTrip = [](CRegVal&& value) {
    for (const bool flags : {false, true}) {
      const CString form = value.GetFormattedValue(flags, flags);
      EXPECT_EQ(Dump(CRegVal(form.GetString(), value.GetType())), Dump(value));
    }
  };
  // The range takes in lengths such as 17 and 33, whose wrapped form ends in a backslash and a
  // line break with nothing behind it.
  for (std::size_t count = 1; count <= 300; ++count) {
    expectRoundTrip(RawValue(REG_BINARY, Counting(count)));
  }
  // Halving gives each number whose bits are all ones, and adding 1 the power of two above it. In
  // the first round the sum wraps to 0, which covers zero too.
  for (DWORD number = 0xFFFFFFFF; number != 0; number /= 2) {
    expectRoundTrip(CRegVal(number));
    expectRoundTrip(CRegVal(number + 1));
  }
}

}  // namespace
