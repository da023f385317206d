/*
 * Checks how CRegVal stores numbers, texts, byte arrays and lists, and what its getters give back.
 * Most tests compare a Dump, the type in decimal followed by the bytes in hex, so the layout
 * itself is fixed and not just the round trip. RawValue builds combinations of type and bytes that
 * the ordinary setters do not produce, such as a text without its NUL. RegValAccess reaches the
 * buffer functions for the last test.
 */
#include <gtest/gtest.h>
#include <orvane/reg_val.h>

#include <type_traits>

#include "registry/reg_val_access.h"
#include "tests/support/values.h"

namespace {

using namespace std::string_literals;

static_assert(!std::is_copy_constructible_v<CRegVal>);

Texts ListOf(const CRegVal& value) {
  // The old entry would show up in the result if the getter appended to the list instead of
  // replacing it.
  CStringArray list = WideList({"stale"});
  EXPECT_TRUE(value.GetValue(list));
  Texts texts;
  for (orvane::Index i = 0; i < list.GetSize(); ++i) {
    texts.push_back(Narrow(list[i]));
  }
  return texts;
}

// Empty sources still get bytes: a null text becomes one NUL, an empty byte array one zero byte
// and an empty list two NULs. The text "a\0b" is cut at its inner NUL but counted in full: 4 + 2 +
// 1 units make 14 bytes, of which the last 4 are left over as zeros.
TEST(RegVal, ConstructorsStoreTheRegistrysLayouts) {
  BYTE bytes[] = {1, 2, 3};
  EXPECT_EQ(Dump(CRegVal()), "0:");
  EXPECT_EQ(CRegVal().GetRawData(), nullptr);
  EXPECT_EQ(Dump(CRegVal(0x01020304)), "4: 04 03 02 01");
  EXPECT_EQ(Dump(CRegVal(ORVANE_TEXT("a\u20AC"))), "1: 61 00 ac 20 00 00");
  EXPECT_EQ(Dump(CRegVal(nullptr)), "1: 00 00");
  EXPECT_EQ(Dump(CRegVal(bytes, 3)), "3: 01 02 03");
  EXPECT_EQ(Dump(CRegVal(static_cast<BYTE*>(nullptr), 0)), "3: 00");
  EXPECT_EQ(Dump(CRegVal(WideList({"a", "bc"}))), "7: 61 00 00 00 62 00 63 00 00 00 00 00");
  EXPECT_EQ(Dump(CRegVal(WideList({}))), "7: 00 00 00 00");
  EXPECT_EQ(Dump(CRegVal(WideList({"a\0b"s, "c"}))),
            "7: 61 00 00 00 63 00 00 00 00 00 00 00 00 00");
}

TEST(RegVal, SettersAndAssignmentsReplaceTypeAndBytes) {
  CRegVal value;
  // The flag chooses type 2 over type 1. The plain assignment after it goes back to 1, so the old
  // type has no influence.
  value.SetValue(ORVANE_TEXT("ab"), true);
  EXPECT_EQ(Dump(value), "2: 61 00 62 00 00 00");
  EXPECT_EQ(Dump(value = ORVANE_TEXT("a")), "1: 61 00 00 00");
  EXPECT_EQ(Dump(value = 42), "4: 2a 00 00 00");
  EXPECT_EQ(Dump(value = WideList({"a"})), "7: 61 00 00 00 00 00");

  const WCHAR* texts[] = {ORVANE_TEXT("a"), ORVANE_TEXT(""), ORVANE_TEXT("b")};
  value.SetValue(texts, 3);
  EXPECT_EQ(Dump(value), "7: 61 00 00 00 00 00 62 00 00 00 00 00");
  // The empty text leaves two NULs in a row behind "a", which a reader takes for the end of the
  // list. "b" is stored but not found.
  EXPECT_EQ(ListOf(value), Texts{"a"});
  value.SetValue(static_cast<const WCHAR**>(nullptr), 0);
  EXPECT_EQ(Dump(value), "7: 00 00 00 00");
}

TEST(RegVal, CopiesAreIndependent) {
  CRegVal source(42);
  CRegVal copy;
  copy = source;
  source.GetRawData()[0] = 1;
  EXPECT_EQ(Dump(copy), "4: 2a 00 00 00");

  RawValue empty(REG_QWORD, {});
  CRegVal& same = empty;
  // Copying a value without bytes gives the target one zero byte. Assigning a value to itself must
  // change nothing, so it stays without bytes.
  EXPECT_EQ(Dump(copy = empty), "11: 00");
  EXPECT_EQ(Dump(same = empty), "11:");
}

// The source lies in the block that the setter replaces, so the new bytes must be complete before
// the old block is freed.
TEST(RegVal, SourceMayLieInItsOwnBytes) {
  CRegVal value(ORVANE_TEXT("abc"));
  const WCHAR* text = nullptr;
  ASSERT_TRUE(value.GetValue(text));
  EXPECT_EQ(Dump(value = text + 1), "1: 62 00 63 00 00 00");

  // The last assignment replaced the block, so the old pointer is stale and has to be fetched
  // again.
  ASSERT_TRUE(value.GetValue(text));
  const WCHAR* texts[] = {text + 1, text};
  value.SetValue(texts, 2);
  EXPECT_EQ(ListOf(value), (Texts{"c", "bc"}));

  // The list is now c, NUL, b, c, NUL, NUL in units of two bytes. Offset 4 is the b, and three
  // bytes from there end in the middle of the c.
  value.SetValue(value.GetRawData() + 4, 3);
  EXPECT_EQ(Dump(value), "3: 62 00 63");
}

TEST(RegVal, NullSourcesAreRefused) {
  CRegVal value(42);
  const WCHAR* texts[] = {ORVANE_TEXT("a"), nullptr};
  EXPECT_THROW(value.SetValue(static_cast<BYTE*>(nullptr), 1), CInvalidArgException);
  EXPECT_THROW(value.SetValue(static_cast<const WCHAR**>(nullptr), 1), CInvalidArgException);
  // The bad entry comes second, after a good one, and the value still keeps 42: the whole list is
  // checked before anything is replaced. Null is refused only with a count above zero.
  EXPECT_THROW(value.SetValue(texts, 2), CInvalidArgException);
  EXPECT_EQ(Dump(value), "4: 2a 00 00 00");
  EXPECT_THROW(CRegVal(static_cast<BYTE*>(nullptr), 1), CInvalidArgException);
}

TEST(RegVal, EachGetterServesItsTypesAndLeavesItsOutputOtherwise) {
  for (DWORD type = 0; type <= 12; ++type) {
    SCOPED_TRACE(type);
    // These four bytes suit every getter: the text "a", a list of one entry, the number 0x61 or
    // four plain bytes. Success therefore depends on the type alone.
    const Bytes stored = {'a', 0, 0, 0};
    const RawValue value(type, stored);
    const bool isText = type == 1 || type == 2 || type == 6;
    const bool isBytes = type == 3 || type == 8 || type == 9;
    const bool isNumber = type == 4 || type == 5;
    const bool isList = type == 7;

    DWORD number = 1;
    EXPECT_EQ(value.GetValue(number), isNumber);
    EXPECT_EQ(number, isNumber ? 0x61U : 1U);

    const WCHAR* units = nullptr;
    EXPECT_EQ(value.GetValue(units), isText || isList);
    // This getter hands out a pointer into the value's own bytes and not a copy.
    EXPECT_EQ(static_cast<const void*>(units), isText || isList ? value.GetRawData() : nullptr);

    Bytes bytes(4, 1);
    BYTE* target = bytes.data();
    // The size must match exactly; a larger buffer is refused just like a smaller one.
    EXPECT_FALSE(value.GetValue(target, 3) || value.GetValue(target, 5));
    EXPECT_EQ(value.GetValue(target, 4), isBytes);
    EXPECT_EQ(bytes, isBytes ? stored : Bytes(4, 1));

    CString text = Wide("old");
    EXPECT_EQ(value.GetValue(text), isText);
    EXPECT_EQ(Narrow(text), isText ? "a" : "old");

    CStringArray list = WideList({"old"});
    EXPECT_EQ(value.GetValue(list), isList);
    EXPECT_EQ(Narrow(list[0]), isList ? "a" : "old");
  }
}

TEST(RegVal, ValueWithoutBytesReadsAsEmpty) {
  BYTE* nowhere = nullptr;
  // With nothing to copy, neither the null target nor the size of 7 matters.
  EXPECT_TRUE(RawValue(42, {}).GetValue(nowhere, 7));
  const WCHAR* units = ORVANE_TEXT("old");
  EXPECT_TRUE(RawValue(REG_SZ, {}).GetValue(units));
  // The pointer is set to null here, not left alone as it is under a type the getter does not
  // serve.
  EXPECT_EQ(units, nullptr);
  CString text = Wide("old");
  EXPECT_TRUE(RawValue(REG_SZ, {}).GetValue(text));
  EXPECT_EQ(Narrow(text), "");
  EXPECT_EQ(ListOf(RawValue(REG_MULTI_SZ, {})), Texts{});
}

TEST(RegVal, BytesThatEndEarlyAreReadAsFarAsTheyGo) {
  DWORD number = 7;
  EXPECT_FALSE(RawValue(REG_DWORD, {1, 2, 3}).GetValue(number));
  EXPECT_EQ(number, 7U);
  CString text;
  // The fifth byte is half a unit and is dropped. The missing NUL is no error: the text, or the
  // last text of a list, ends with the bytes.
  EXPECT_TRUE(RawValue(REG_SZ, {'a', 0, 'b', 0, 'c'}).GetValue(text));
  EXPECT_EQ(Narrow(text), "ab");
  EXPECT_EQ(ListOf(RawValue(REG_MULTI_SZ, {'a', 0, 0, 0, 'b', 0, 'c'})), (Texts{"a", "b"}));
}

// Every pattern of zero and non-zero bytes up to eight, under every type. The sanitizers judge.
TEST(RegVal, NoReaderLeavesTheBytes) {
  for (unsigned pattern = 1; pattern < 512; ++pattern) {
    Bytes bytes;
    // The highest set bit only marks the length. Pattern 6 is 110 in binary and gives 00 ff;
    // pattern 1 gives no bytes, and 256 to 511 give eight.
    for (unsigned bits = pattern; bits > 1; bits /= 2) {
      bytes.push_back(bits % 2 == 0 ? 0 : 0xFF);
    }
    RawValue value(REG_NONE, bytes);
    for (DWORD type = 0; type <= 12; ++type) {
      value.SetType(type);
      // The longest prefix, as in "hex(8):", has 7 characters, and a byte takes two digits and a
      // comma. Eight bytes are too few to wrap.
      EXPECT_LE(value.GetFormattedValue(true, true).GetLength(), 7 + 3 * std::ssize(bytes));
    }
  }
}

TEST(RegVal, DataBufferIsReplacedAndFreedUnderTheSameType) {
  CRegVal value(42);
  const BYTE* block = RegValAccess::AllocateDataBuffer(value, 4);
  EXPECT_EQ(block, value.GetRawData());
  EXPECT_EQ(Dump(value), "4: 00 00 00 00");
  RegValAccess::AllocateDataBuffer(value, 0);
  // A size of zero still leaves a block with one zero byte. Only FreeDataBuffer takes the value
  // back to no bytes at all.
  EXPECT_EQ(Dump(value), "4: 00");
  RegValAccess::FreeDataBuffer(value);
  EXPECT_EQ(Dump(value), "4:");
  EXPECT_EQ(value.GetRawData(), nullptr);
}

}  // namespace
