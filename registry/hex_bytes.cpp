#include "registry/hex_bytes.h"

#include <algorithm>
#include <optional>

using orvane::Index;
using orvane::WideView;

namespace {

constexpr WideView kDigits = ORVANE_TEXT("0123456789abcdef");
constexpr WideView kContinuation = ORVANE_TEXT("\\\n");

bool IsWhiteSpace(WCHAR unit) { return unit == ' ' || (unit >= '\t' && unit <= '\r'); }

std::optional<int> ReadDigit(WCHAR unit) {
  if (unit >= '0' && unit <= '9') {
    return unit - '0';
  }
  if (unit >= 'a' && unit <= 'f') {
    return unit - 'a' + 10;
  }
  if (unit >= 'A' && unit <= 'F') {
    return unit - 'A' + 10;
  }
  return std::nullopt;
}

std::optional<int> ReadPair(WCHAR first, WCHAR second) {
  const auto high = ReadDigit(first);
  const auto low = ReadDigit(second);
  if (high && low) {
    return *high * 16 + *low;
  }
  return IsWhiteSpace(first) ? low : high;
}

}  // namespace

CString FormatHexBytes(const BYTE* bytes, DWORD count, const CString& separator,
                       DWORD bytesPerLine) {
  CString list;
  if (count == 0) {
    return list;
  }
  const DWORD last = count - 1;
  const DWORD continuations = bytesPerLine == 0 ? 0 : last / bytesPerLine;
  WCHAR* next = list.GetBuffer(Index{2} * count + separator.GetLength() * last +
                               std::ssize(kContinuation) * continuations);

  for (DWORD i = 0; i < count; ++i) {
    *next++ = kDigits[bytes[i] / 16];
    *next++ = kDigits[bytes[i] % 16];
    if (i != last) {
      next = std::copy_n(separator.GetString(), separator.GetLength(), next);
    }
    if (bytesPerLine != 0 && i != 0 && i % bytesPerLine == 0) {
      next = std::ranges::copy(kContinuation, next).out;
    }
  }
  return list;
}

HRESULT ParseHexBytes(CString& text, const CString& separator, CByteArray& bytes) {
  text.Replace(separator, {});
  // The longest first: a line feed left over from it would shift all the pairs behind it.
  for (const WCHAR* continuation :
       {ORVANE_TEXT("\\\r\n"), ORVANE_TEXT("\\\n"), ORVANE_TEXT("\\\r")}) {
    text.Replace(continuation, {});
  }

  HRESULT result = S_OK;
  const WCHAR* units = text.GetString();
  for (Index i = 0; i < text.GetLength(); i += 2) {
    // A last unit on its own is paired with the terminator.
    if (const auto number = ReadPair(units[i], units[i + 1])) {
      bytes.Add(static_cast<BYTE>(*number));
    } else {
      result = E_FAIL;
    }
  }
  return result;
}
