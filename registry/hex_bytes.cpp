#include "registry/hex_bytes.h"

#include <algorithm>
#include <array>

using orvane::Index;
using orvane::WideView;

namespace {

constexpr WideView kDigits = ORVANE_TEXT("0123456789abcdef");
constexpr WideView kCapitalDigits = ORVANE_TEXT("0123456789ABCDEF");
constexpr WideView kContinuation = ORVANE_TEXT("\\\n");

bool IsWhiteSpace(WCHAR unit) { return unit == ' ' || (unit >= '\t' && unit <= '\r'); }

constexpr int kNoDigit = -1;

// A table, because testing for the three ranges would mispredict on every other digit.
constexpr auto kDigitValues = [] {
  std::array<int, 0x80> values{};
  values.fill(kNoDigit);
  for (std::size_t value = 0; value < kDigits.size(); ++value) {
    values[kDigits[value]] = values[kCapitalDigits[value]] = static_cast<int>(value);
  }
  return values;
}();

int ReadDigit(WCHAR unit) { return unit < kDigitValues.size() ? kDigitValues[unit] : kNoDigit; }

// The pair's number, or kNoDigit.
int ReadPair(WCHAR first, WCHAR second) {
  const int high = ReadDigit(first);
  const int low = ReadDigit(second);
  if (high != kNoDigit && low != kNoDigit) {
    return high * 16 + low;
  }
  return IsWhiteSpace(first) ? low : high;
}

}  // namespace

CString FormatHexBytes(const BYTE* bytes, DWORD count, const CString& separator, DWORD bytesPerLine,
                       const CString& prefix) {
  CString list = prefix;
  if (count == 0) {
    return list;
  }
  const DWORD last = count - 1;
  const DWORD continuations = bytesPerLine == 0 ? 0 : last / bytesPerLine;
  const Index length =
      Index{2} * count + separator.GetLength() * last + std::ssize(kContinuation) * continuations;
  WCHAR* next = list.GetBuffer(prefix.GetLength() + length) + prefix.GetLength();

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
       {ORVANE_TEXT("\\\r\n"), kContinuation.data(), ORVANE_TEXT("\\\r")}) {
    text.Replace(continuation, {});
  }

  HRESULT result = S_OK;
  const WCHAR* units = text.GetString();
  for (Index i = 0; i < text.GetLength(); i += 2) {
    // A last unit on its own is paired with the terminator.
    if (const int number = ReadPair(units[i], units[i + 1]); number != kNoDigit) {
      bytes.Add(static_cast<BYTE>(number));
    } else {
      result = E_FAIL;
    }
  }
  return result;
}
