// The system's types, with the same widths on both targets. On Windows they agree with
// <windows.h>, which a host may include before or after this, or not at all.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// ORVANE_TEXT("abc") is a literal of WCHARs.
#ifdef _WIN32
using WCHAR = wchar_t;
using DWORD = unsigned long;
#define ORVANE_TEXT(literal) L"" literal
#else
using WCHAR = char16_t;
using DWORD = std::uint32_t;
#define ORVANE_TEXT(literal) u"" literal
#endif

using BYTE = unsigned char;
using WORD = unsigned short;
using HANDLE = void*;

static_assert(sizeof(WCHAR) == 2 && sizeof(DWORD) == 4);

#ifndef REG_NONE
inline constexpr DWORD REG_NONE = 0;
inline constexpr DWORD REG_SZ = 1;
inline constexpr DWORD REG_EXPAND_SZ = 2;
inline constexpr DWORD REG_BINARY = 3;
inline constexpr DWORD REG_DWORD = 4;
inline constexpr DWORD REG_DWORD_BIG_ENDIAN = 5;
inline constexpr DWORD REG_LINK = 6;
inline constexpr DWORD REG_MULTI_SZ = 7;
inline constexpr DWORD REG_RESOURCE_LIST = 8;
inline constexpr DWORD REG_FULL_RESOURCE_DESCRIPTOR = 9;
inline constexpr DWORD REG_RESOURCE_REQUIREMENTS_LIST = 10;
inline constexpr DWORD REG_QWORD = 11;
#endif

namespace orvane {

// A position or a count in a string or an array.
using Index = std::ptrdiff_t;

using WideString = std::basic_string<WCHAR>;
using WideView = std::basic_string_view<WCHAR>;

// The units before the text's NUL; none for a null text.
constexpr WideView ViewOf(const WCHAR* text) { return text != nullptr ? text : WideView(); }

}  // namespace orvane
