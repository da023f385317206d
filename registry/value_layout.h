// How the registry lays out the values of each type.
#pragma once

#include <orvane/exceptions.h>
#include <orvane/types.h>

#include <bit>
#include <limits>
#include <span>

static_assert(std::endian::native == std::endian::little,
              "Numbers and units are stored as they lie in memory");

enum class TypeGroup { kText, kBytes, kNumber, kList, kOther };

constexpr TypeGroup GroupOf(DWORD type) {
  switch (type) {
    case REG_SZ:
    case REG_EXPAND_SZ:
    case REG_LINK:
      return TypeGroup::kText;
    case REG_BINARY:
    case REG_RESOURCE_LIST:
    case REG_FULL_RESOURCE_DESCRIPTOR:
      return TypeGroup::kBytes;
    case REG_DWORD:
    case REG_DWORD_BIG_ENDIAN:
      return TypeGroup::kNumber;
    case REG_MULTI_SZ:
      return TypeGroup::kList;
    default:
      return TypeGroup::kOther;
  }
}

// A count of bytes as a value's size. Throws CMemoryException rather than wrap around.
inline DWORD ValueSize(std::size_t bytes) {
  if (bytes > std::numeric_limits<DWORD>::max()) {
    throw CMemoryException();
  }
  return static_cast<DWORD>(bytes);
}

// The size of that many units and a NUL.
inline DWORD TextSize(std::size_t length) { return ValueSize((length + 1) * sizeof(WCHAR)); }

// The size of the texts with their NULs, and the closing NUL. The empty list has two NULs.
inline DWORD ListSize(std::span<const orvane::WideView> texts) {
  std::size_t length = texts.empty() ? 1 : 0;
  for (const orvane::WideView text : texts) {
    length += text.size() + 1;
  }
  return TextSize(length);
}
