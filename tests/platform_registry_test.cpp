// The registry calls themselves. On Windows these tests describe the system, and on Linux they
// hold our own layer to that description.

#include <gtest/gtest.h>

#include "platform/registry.h"
#include "tests/support/scratch_key.h"

namespace {

constexpr const WCHAR* kName = ORVANE_TEXT("name");
constexpr const char* kSeven = "4: 07 00 00 00";

class RegistryCalls : public UnderScratchKey {
 protected:
  LONG Open(const WCHAR* path) { return RegOpenKeyExW(root, path, 0, KEY_READ, &opened); }

  LONG Create(const WCHAR* path) {
    return RegCreateKeyExW(root, path, 0, nullptr, 0, KEY_READ, nullptr, &opened, &disposition);
  }

  // Open and Create start from this handle, so a test redirects both by assigning to it, for
  // example to a handle with less access or to one that it closes.
  HKEY root = Key();
  HKEY opened = nullptr;
  DWORD disposition = 0;
};

// Creating a\b\c makes a and a\b as well, so the next Create reports 2 for an existing key instead
// of 1 for a new one. Paths start at root: b exists below a alone, and opening it directly gives
// 2, not found.
TEST_F(RegistryCalls, CreateMakesTheKeysOnTheWayAndOpenDoesNot) {
  EXPECT_EQ(Open(ORVANE_TEXT("a")), 2);
  EXPECT_EQ(Create(ORVANE_TEXT("a\\b\\c")), 0);
  EXPECT_EQ(disposition, 1U);
  EXPECT_EQ(Create(ORVANE_TEXT("a\\b")), 0);
  EXPECT_EQ(disposition, 2U);
  EXPECT_EQ(Open(ORVANE_TEXT("a")), 0);
  EXPECT_EQ(Open(ORVANE_TEXT("b")), 2);
}

// The root holds 1 and a\b holds 7, so the value read back tells which key a spelling reached.
// Null and empty paths mean the root itself.
TEST_F(RegistryCalls, PathsHaveManySpellings) {
  Set(root, kName, 1);
  Set(Key("a\\b"), kName, 7);
  const std::pair<const WCHAR*, const char*> cases[] = {
      {nullptr, "4: 01 00 00 00"},     {ORVANE_TEXT(""), "4: 01 00 00 00"},
      {ORVANE_TEXT("A\\B"), kSeven},   {ORVANE_TEXT("a\\\\b"), kSeven},
      {ORVANE_TEXT("a\\b\\"), kSeven},
  };
  for (const auto& [path, value] : cases) {
    SCOPED_TRACE(Narrow(path));
    EXPECT_EQ(Open(path), 0);
    EXPECT_EQ(Get(opened, kName), value);
    EXPECT_EQ(Create(path), 0);
    EXPECT_EQ(Get(opened, kName), value);
  }
  // Doubled and trailing separators are tolerated, but a leading one is a bad path name (161) for
  // both calls.
  EXPECT_EQ(Open(ORVANE_TEXT("\\a")), 161);
  EXPECT_EQ(Create(ORVANE_TEXT("\\a")), 161);
}

TEST_F(RegistryCalls, NamesIgnoreLetterCaseInEveryScript) {
  EXPECT_EQ(Create(ORVANE_TEXT("\u00E4\u0436")), 0);
  EXPECT_EQ(Open(ORVANE_TEXT("\u00C4\u0416")), 0);
  Set(root, ORVANE_TEXT("i\u00E9"), 7);
  EXPECT_EQ(Get(root, ORVANE_TEXT("I\u00C9")), kSeven);
  // Unicode gives the dotless i the upper case I, yet here it must not match it.
  EXPECT_EQ(Get(root, ORVANE_TEXT("\u0131\u00E9")), "error 2");  // a dotless i
}

// Keys and values have separate limits. A key name of 255 units passes and one of 257 is an
// invalid parameter (87); 256 is left unasserted. For value names the border lies exactly between
// 16383 and 16384.
TEST_F(RegistryCalls, NamesHaveALimit) {
  EXPECT_EQ(Create(Wide(std::string(255, 'k')).GetString()), 0);
  EXPECT_EQ(Create(Wide(std::string(257, 'k')).GetString()), 87);
  EXPECT_EQ(Set(root, Wide(std::string(16383, 'v')).GetString(), 7), 0);
  EXPECT_EQ(Set(root, Wide(std::string(16384, 'v')).GetString(), 7), 87);
}

TEST_F(RegistryCalls, ValuesKeepTheirTypeAndSize) {
  // A null name and an empty one both mean the unnamed value, which does not exist until it is
  // set.
  EXPECT_EQ(Get(root, nullptr), "error 2");
  Set(root, nullptr, RawValue(42, {}));
  EXPECT_EQ(Get(root, ORVANE_TEXT("")), "42:");

  Set(root, kName, 7);
  BYTE tooSmall[3];
  DWORD size = sizeof tooSmall;
  // A buffer that is too small gives 234, more data, and the size changes from 3 to the 4 bytes
  // needed.
  EXPECT_EQ(RegQueryValueExW(root, kName, nullptr, nullptr, tooSmall, &size), 234);
  EXPECT_EQ(size, 4U);
}

TEST_F(RegistryCalls, HandleHasOnlyItsOwnAccessUntilItIsClosed) {
  EXPECT_EQ(Set(Key("", KEY_READ), kName, 7), 5);
  EXPECT_EQ(Get(Key("", KEY_WRITE), kName), "error 5");
  root = Key("", KEY_READ);
  // A handle opened for reading refuses to set a value (5) but still lets a subkey be created.
  EXPECT_EQ(Create(ORVANE_TEXT("a")), 0);

  // After closing, each call on the handle gives 6, invalid handle, a second close included.
  EXPECT_EQ(RegCloseKey(root), 0);
  EXPECT_EQ(Get(root, kName), "error 6");
  EXPECT_EQ(Set(root, kName, 7), 6);
  EXPECT_EQ(Open(ORVANE_TEXT("a")), 6);
  EXPECT_EQ(Create(ORVANE_TEXT("a")), 6);
  EXPECT_EQ(RegCloseKey(root), 6);
}

TEST_F(RegistryCalls, PredefinedRootSurvivesClosing) {
  EXPECT_EQ(RegCloseKey(HKEY_CURRENT_USER), 0);
  EXPECT_EQ(RegOpenKeyExW(HKEY_CURRENT_USER, Path().GetString(), 0, KEY_READ, &opened), 0);
}

}  // namespace
