// Plain 8-bit views of strings and values, which compare and print well.
#pragma once

#include <orvane/reg_val.h>

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

using Bytes = std::vector<BYTE>;
using Texts = std::vector<std::string>;

inline CString Wide(std::string_view text) {
  const orvane::WideString units(text.begin(), text.end());
  CString wide;
  wide.SetString(units.data(), std::ssize(units));
  return wide;
}

inline std::string Narrow(const CString& text) {
  std::string narrow;
  for (orvane::Index i = 0; i < text.GetLength(); ++i) {
    narrow += static_cast<char>(text.GetString()[i]);
  }
  return narrow;
}

inline CStringArray WideList(const Texts& texts) {
  CStringArray list;
  for (const std::string& text : texts) {
    list.Add(Wide(text));
  }
  return list;
}

// The type code and the bytes, such as "4: 2a 00 00 00".
inline std::string Dump(const CRegVal& value) {
  std::string dump = std::to_string(value.GetType()) + ':';
  for (DWORD i = 0; i < value.GetSize(); ++i) {
    char digits[4];
    std::snprintf(digits, sizeof digits, " %02x", value.GetRawData()[i]);
    dump += digits;
  }
  return dump;
}

// A value with any bytes, or none, under any type.
struct RawValue : CRegVal {
  RawValue(DWORD type, Bytes bytes) {
    if (!bytes.empty()) {
      SetValue(bytes.data(), static_cast<DWORD>(bytes.size()));
    }
    SetType(type);
  }
};
