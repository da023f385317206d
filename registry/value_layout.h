// How the registry lays out the values of each type.
#pragma once

#include <orvane/reg_val.h>

#include <algorithm>
#include <bit>
#include <cstddef>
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

// The size of a list whose texts, with their NULs, have that many units. A NUL closes the list,
// and the empty one has two.
inline DWORD ListSize(std::size_t length) { return TextSize(std::max<std::size_t>(length, 1)); }

inline DWORD ListSize(std::span<const orvane::WideView> texts) {
  std::size_t length = 0;
  for (const orvane::WideView text : texts) {
    length += text.size() + 1;
  }
  return ListSize(length);
}

template <typename Element>
std::span<const std::byte> BytesOf(const Element* elements, std::size_t count) {
  return std::as_bytes(std::span(elements, count));
}

// The whole units among the value's bytes.
inline orvane::WideView UnitsOf(const CRegVal& value) {
  return {reinterpret_cast<const WCHAR*>(value.GetRawData()), value.GetSize() / sizeof(WCHAR)};
}

inline orvane::WideView UpToNul(orvane::WideView units) {
  return units.substr(0, units.find(WCHAR{0}));
}

inline CString ToCString(orvane::WideView units) {
  CString text;
  text.SetString(units.data(), std::ssize(units));
  return text;
}

// Hands out the texts of a list, up to an empty one or the end of the bytes.
template <typename Visit>
void ForEachText(const CRegVal& list, Visit visit) {
  orvane::WideView rest = UnitsOf(list);
  for (orvane::WideView text = UpToNul(rest); !text.empty(); text = UpToNul(rest)) {
    visit(ToCString(text));
    rest.remove_prefix(std::min(text.size() + 1, rest.size()));
  }
}
