// The work behind CString::Format. The C library has no printf for 16-bit units on Linux.
#pragma once

#include <orvane/exceptions.h>
#include <orvane/types.h>

#include <charconv>
#include <iterator>
#include <type_traits>

namespace orvane::detail {

// What stands between a percent sign and the end of its conversion.
struct Conversion {
  WCHAR fill = ' ';
  std::size_t width = 0;
  WCHAR letter = 0;
};

// Moves plain text from the format to the output, up to the next conversion. Tells whether there
// is one; the format then starts behind its percent sign.
inline bool CopyPlainText(WideView& format, WideString& output) {
  while (!format.empty()) {
    const WCHAR unit = format.front();
    format.remove_prefix(1);
    if (unit == '%') {
      if (format.empty() || format.front() != '%') {
        return true;
      }
      format.remove_prefix(1);
    }
    output += unit;
  }
  return false;
}

inline Conversion TakeConversion(WideView& format) {
  const auto take = [&format] {
    Require(!format.empty());
    const WCHAR unit = format.front();
    format.remove_prefix(1);
    return unit;
  };

  Conversion conversion;
  WCHAR unit = take();
  if (unit == '0') {
    conversion.fill = '0';
  }
  for (; unit >= '0' && unit <= '9'; unit = take()) {
    conversion.width = conversion.width * 10 + static_cast<std::size_t>(unit - '0');
    Require(conversion.width <= INT32_MAX);
  }
  conversion.letter = unit == 'l' ? take() : unit;
  return conversion;
}

inline void Pad(WideString& output, const Conversion& conversion, std::size_t length) {
  if (length < conversion.width) {
    output.append(conversion.width - length, conversion.fill);
  }
}

inline void Convert(WideString& output, const Conversion& conversion, const WCHAR* text) {
  Require(conversion.letter == 's');
  const WideView units = ViewOf(text);
  Pad(output, conversion, units.size());
  output += units;
}

template <typename Number, typename = std::enable_if_t<std::is_integral_v<Number>>>
void Convert(WideString& output, const Conversion& conversion, Number number) {
  using Promoted = decltype(+number);
  Require(conversion.letter == 'd' || conversion.letter == 'u' || conversion.letter == 'x');

  char digits[sizeof "18446744073709551615"] = {};
  char* first = digits;
  char* const last =
      conversion.letter == 'd'
          ? std::to_chars(first, std::end(digits), std::make_signed_t<Promoted>(number)).ptr
          : std::to_chars(first, std::end(digits), std::make_unsigned_t<Promoted>(number),
                          conversion.letter == 'x' ? 16 : 10)
                .ptr;
  const auto length = static_cast<std::size_t>(last - first);
  if (conversion.fill == '0' && *first == '-') {  // the sign goes before the zeros
    output += '-';
    ++first;
  }
  Pad(output, conversion, length);
  output.append(first, last);
}

template <typename Argument>
std::size_t TextLength([[maybe_unused]] const Argument& argument) {
  if constexpr (std::is_integral_v<Argument>) {
    return 0;
  } else {
    return ViewOf(argument).size();
  }
}

template <typename... Arguments>
WideString Format(WideView format, const Arguments&... arguments) {
  WideString output;
  // Otherwise one unit behind a long text would double the buffer.
  output.reserve((format.size() + ... + TextLength(arguments)));
  ((Require(CopyPlainText(format, output)), Convert(output, TakeConversion(format), arguments)),
   ...);
  Require(!CopyPlainText(format, output));
  return output;
}

}  // namespace orvane::detail
