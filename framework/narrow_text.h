#pragma once

#include <string>

#include "platform/system.h"

namespace ATL {

// A wide text as 8-bit text, for as long as the object lives; null for a null text.
//
// Only ASCII, on which all ANSI code pages agree, is carried over. Every other unit becomes a
// question mark, so that no code page can turn it into a look-alike such as a digit.
template <std::size_t kUsualLength = 128>
class CW2AEX {
 public:
  CW2AEX(const WCHAR* text, UINT /*codePage*/) : m_isNull(text == nullptr) {
    m_text.reserve(kUsualLength);
    for (const WCHAR unit : orvane::ViewOf(text)) {
      m_text += unit < 0x80 ? static_cast<char>(unit) : '?';
    }
  }

  operator const char*() const { return m_isNull ? nullptr : m_text.c_str(); }

 private:
  bool m_isNull;
  std::string m_text;
};

}  // namespace ATL
