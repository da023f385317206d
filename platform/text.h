// The C runtime's comparison of 16-bit texts, which only Windows has.
#pragma once

#include "platform/system.h"

#ifdef _WIN32

#include <cwchar>

#else

// Orders the texts like wcscmp, with A to Z taken as a to z.
inline int _wcsicmp(const WCHAR* first, const WCHAR* second) {
  const auto lower = [](WCHAR unit) -> int {
    return unit >= 'A' && unit <= 'Z' ? unit - 'A' + 'a' : unit;
  };
  while (*first != 0 && lower(*first) == lower(*second)) {
    ++first;
    ++second;
  }
  return lower(*first) - lower(*second);
}

#endif
