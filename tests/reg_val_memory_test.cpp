/*
 * Watches and refuses heap calls to check what a CRegVal allocates and what remains when an
 * allocation fails. HeapWatch acts from its construction on, so values that must exist beforehand
 * are built first.
 */
#include <gtest/gtest.h>
#include <orvane/reg_val.h>

#include "registry/value_layout.h"
#include "tests/support/heap_watch.h"
#include "tests/support/values.h"

namespace {

TEST(RegValMemory, ValueOwnsOneHeapAndOneBlock) {
  HeapWatch watch;  // NOLINT(misc-const-correctness): the intercepted calls count in it
  {
    CRegVal value(1);
    CRegVal other(ORVANE_TEXT("a"));
    value = 2;
    value = other;
    // Still one heap and one block for each value after two assignments, so a setter frees the
    // block it replaces.
    EXPECT_EQ(watch.heaps, 2);
    EXPECT_EQ(watch.blocks, 2);
  }
  EXPECT_EQ(watch.heaps, 0);
  EXPECT_EQ(watch.blocks, 0);
}

TEST(RegValMemory, FailedSetterChangesNothing) {
  BYTE bytes[] = {1, 2};
  CRegVal other(7);
  RawValue raw(REG_QWORD, {9});
  // The base reference selects the assignments of CRegVal itself.
  CRegVal& value = raw;
  HeapWatch watch;
  watch.refuseBlocks = true;
  EXPECT_THROW(value = 1, CMemoryException);
  EXPECT_THROW(value = ORVANE_TEXT("a"), CMemoryException);
  EXPECT_THROW(value = WideList({"a"}), CMemoryException);
  EXPECT_THROW(value = other, CMemoryException);
  EXPECT_THROW(value.SetValue(bytes, 2), CMemoryException);
  EXPECT_EQ(Dump(value), "11: 09");
}

TEST(RegValMemory, FailedConstructorLeavesNoHeap) {
  HeapWatch watch;
  watch.refuseBlocks = true;
  EXPECT_THROW(CRegVal(1), CMemoryException);
  EXPECT_THROW(CRegVal(ORVANE_TEXT("hex:01"), REG_BINARY), CMemoryException);
  EXPECT_EQ(watch.heaps, 0);
  watch.refuseHeaps = true;
  // Even a value without bytes creates its heap, so the default constructor can fail too.
  EXPECT_THROW(CRegVal(), CMemoryException);
}

TEST(RegValMemory, SizesBeyondThirtyTwoBitsAreRefused) {
  // The NUL is counted: (0x7FFFFFFE + 1) * 2 is 0xFFFFFFFE, while one unit more gives 0x100000000,
  // which no longer fits.
  EXPECT_EQ(TextSize(0x7FFFFFFE), 0xFFFFFFFE);
  EXPECT_THROW(TextSize(0x7FFFFFFF), CMemoryException);

  // One text of 64 KiB with its NUL, listed 65,536 times.
  const orvane::WideString text(0x7FFF, 'a');
  std::vector<orvane::WideView> list(0x10000, text);
  // The texts alone take 2^32 bytes and the list's closing NUL adds 2. Two units less save 4
  // bytes, which leaves 0xFFFFFFFE.
  EXPECT_THROW(ListSize(list), CMemoryException);
  list.back().remove_suffix(2);
  EXPECT_EQ(ListSize(list), 0xFFFFFFFE);
}

}  // namespace
