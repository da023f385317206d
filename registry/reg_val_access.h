#pragma once

#include <orvane/reg_val.h>

#include <cstddef>
#include <span>

// The library's own way to a CRegVal's private side. What is here rather than in the class stays
// out of the export table.
struct RegValAccess {
  static BYTE* AllocateDataBuffer(CRegVal& value, DWORD size) {
    return value.AllocateDataBuffer(size);
  }

  static void FreeDataBuffer(CRegVal& value) { value.FreeDataBuffer(); }

  // Cuts a value that has bytes down to `size` of them, or to one zero byte for 0. The block is
  // kept, so this cannot fail.
  static void Truncate(CRegVal& value, DWORD size);

  // Gives the value the type, and a block of `size` bytes (1 for 0) that starts with `content`
  // and goes on with zeros. The old block is released last, so `content` may lie in it, and a
  // CMemoryException changes nothing.
  static void Store(CRegVal& value, DWORD type, DWORD size, std::span<const std::byte> content);
};
