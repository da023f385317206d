// CRegVal's text forms.

#include <orvane/reg_val.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include "framework/narrow_text.h"
#include "registry/hex_bytes.h"
#include "registry/reg_val_access.h"
#include "registry/value_layout.h"

namespace {

constexpr const WCHAR* kByteSeparator = ORVANE_TEXT(",");
constexpr DWORD kBytesPerLine = 16;

const WCHAR* BytePrefix(DWORD type) {
  switch (type) {
    case REG_RESOURCE_LIST:
      return ORVANE_TEXT("hex(8)");
    case REG_FULL_RESOURCE_DESCRIPTOR:
      return ORVANE_TEXT("hex(9)");
    default:
      return ORVANE_TEXT("hex");
  }
}

CByteArray ParseBytes(const WCHAR* text, DWORD type) {
  CString list = CRegVal::GetUnformattedValue(text, type, true, true);
  CByteArray bytes;
  ParseHexBytes(list, kByteSeparator, bytes);  // pairs that do not read are skipped, not reported
  return bytes;
}

// Takes the whole unsigned range, which is what gets written, and the signed one besides.
DWORD ParseNumber(const WCHAR* text) {
  const ATL::CW2AEX<128> narrow(text, CP_THREAD_ACP);
  const long long number = std::strtoll(narrow, nullptr, 10);
  return static_cast<DWORD>(std::clamp<long long>(number, INT32_MIN, UINT32_MAX));
}

// The texts already lie one behind the other as a value holds them, so they are stored in one go.
void ParseList(const WCHAR* texts, CRegVal& value) {
  std::size_t length = 0;
  while (texts[length] != 0) {
    length += orvane::ViewOf(texts + length).size() + 1;
  }
  RegValAccess::Store(value, REG_MULTI_SZ, ListSize(length), BytesOf(texts, length));
}

}  // namespace

CRegVal::CRegVal(const WCHAR* text, DWORD type) : CRegVal() {
  if (text == nullptr) {
    text = ORVANE_TEXT("");
  }
  m_dwType = type;
  switch (GroupOf(type)) {
    case TypeGroup::kText:
      SetValue(text, /*expandable=*/false);
      break;
    case TypeGroup::kBytes:
      if (CByteArray bytes = ParseBytes(text, type); bytes.GetSize() > 0) {
        SetValue(bytes.GetData(), ValueSize(static_cast<std::size_t>(bytes.GetSize())));
      }
      break;
    case TypeGroup::kNumber:
      SetValue(ParseNumber(text));
      break;
    case TypeGroup::kList:
      ParseList(text, *this);
      break;
    case TypeGroup::kOther:
      break;
  }
}

CString CRegVal::GetFormattedValue(bool quoteStrings, bool wrapHex) {
  CString form;
  switch (GroupOf(m_dwType)) {
    case TypeGroup::kText:
      if (GetValue(form) && quoteStrings) {
        form.Format(ORVANE_TEXT("\"%s\""), form.GetString());
      }
      break;
    case TypeGroup::kBytes:
      form.Format(ORVANE_TEXT("%s:"), BytePrefix(m_dwType));
      form = FormatHexBytes(m_pData, m_dwSize, kByteSeparator, wrapHex ? kBytesPerLine : 0, form);
      break;
    case TypeGroup::kNumber:
      if (DWORD number = 0; GetValue(number)) {
        form.Format(ORVANE_TEXT("%lu"), number);
      }
      break;
    case TypeGroup::kList:
      ForEachText(*this, [&form](const CString& text) { form.Append(text); });
      break;
    case TypeGroup::kOther:
      break;
  }
  return form;
}

CString CRegVal::GetUnformattedValue(CString text, DWORD type, bool stripQuotes,
                                     bool removeNewlines) {
  if (GroupOf(type) == TypeGroup::kText) {
    if (removeNewlines) {
      text.Replace(ORVANE_TEXT("\n"), {});
    }
    if (stripQuotes) {
      text.TrimLeft(ORVANE_TEXT("\""));
      text.TrimRight(ORVANE_TEXT("\""));
    }
  } else if (GroupOf(type) == TypeGroup::kBytes) {
    text.Replace(BytePrefix(type), {});
    text.Replace(ORVANE_TEXT(":"), {});
  }
  return text;
}
