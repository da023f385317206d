#include <gtest/gtest.h>
#include <orvane/wide_string.h>

#include <cstdint>

#include "tests/support/values.h"

namespace {

using namespace std::string_literals;

template <typename... Arguments>
std::string Formatted(const char* format, const Arguments&... arguments) {
  CString text;
  text.Format(Wide(format).GetString(), arguments...);
  return Narrow(text);
}

TEST(String, HoldsCountedUnits) {
  CString text(nullptr);
  EXPECT_EQ(text.GetLength(), 0);
  EXPECT_EQ(*text.GetString(), 0);

  text.SetString(ORVANE_TEXT("a\0bc"), 3);
  text.Append(text);
  text.GetBuffer(7)[0] = 'x';
  EXPECT_EQ(Narrow(text), "x\0ba\0b\0"s);

  EXPECT_THROW(text.SetString(nullptr, 1), CInvalidArgException);
  EXPECT_THROW(text.GetBuffer(PTRDIFF_MAX), CMemoryException);
  text.SetString(nullptr, 0);
  EXPECT_EQ(text.GetLength(), 0);
}

TEST(String, FindsAndCutsWithinItsBounds) {
  const CString text = Wide("a/b/c");
  EXPECT_EQ(text.Find(Wide("/")), 1);
  EXPECT_EQ(text.Find(Wide("/"), 2), 3);
  for (const orvane::Index start : {4, 6, -1}) {
    EXPECT_EQ(text.Find(Wide("/"), start), -1);
  }
  EXPECT_EQ(Narrow(text.Left(3)), "a/b");
  EXPECT_EQ(Narrow(text.Left(9)), "a/b/c");
  EXPECT_EQ(Narrow(text.Left(-1)), "");
}

TEST(String, ReplacesInOnePass) {
  const struct {
    const char *text, *oldText, *newText, *result;
  } cases[] = {
      {",a,,b,", ",", "", "ab"},
      {"aabb", "ab", "", "ab"},
      {"aaa", "aa", "", "a"},
      {"abc", "", "x", "abc"},
      {"aba", "a", "aa", "aabaa"},
      {"a", "ab", "", "a"},
      {"aabaabaac", "aabaac", "-", "aab-"},
      {"abaab", "ab", "<ab>", "<ab>a<ab>"},
  };
  for (const auto& [before, oldText, newText, result] : cases) {
    CString text = Wide(before);
    text.Replace(Wide(oldText), Wide(newText));
    EXPECT_EQ(Narrow(text), result) << before;
  }
}

TEST(String, TrimsWholeRunsOfASet) {
  CString text = Wide("-+-a-b+-");
  text.TrimLeft(Wide("+-"));
  EXPECT_EQ(Narrow(text), "a-b+-");
  text.TrimRight(Wide("+-"));
  EXPECT_EQ(Narrow(text), "a-b");
  text.TrimRight(text);
  EXPECT_EQ(Narrow(text), "");
}

TEST(String, FormatsTextsAndNumbers) {
  EXPECT_EQ(Formatted("%02s%s", ORVANE_TEXT("a"), ORVANE_TEXT("%s")), "0a%s");
  EXPECT_EQ(Formatted("%lu%% %x", DWORD{4294967295}, BYTE{0xAB}), "4294967295% ab");
  EXPECT_EQ(Formatted("%4d|%04d|%u", -12, -12, -1), " -12|-012|4294967295");
}

TEST(String, RefusesArgumentsThatDoNotFitTheFormat) {
  for (const char* format : {"", "%", "%s", "%f", "%u%u", "%99999999999u"}) {
    EXPECT_THROW(Formatted(format, 1), CInvalidArgException) << format;
  }
  EXPECT_THROW(Formatted("%u", ORVANE_TEXT("a")), CInvalidArgException);
}

}  // namespace
