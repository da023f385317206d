// The system's basic types and result codes: its own on Windows, the few that we use elsewhere.
#pragma once

#include <orvane/types.h>

#ifdef _WIN32

#define WIN32_LEAN_AND_MEAN
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

#else

using BOOL = int;
using UINT = unsigned int;
using LONG = std::int32_t;
using SIZE_T = std::size_t;
using HRESULT = LONG;
using HINSTANCE = const struct ResourceModule*;  // see resources.h

inline constexpr BOOL FALSE = 0;
inline constexpr BOOL TRUE = 1;

inline constexpr HRESULT S_OK = 0;
inline constexpr auto E_FAIL = static_cast<HRESULT>(0x80004005);

inline constexpr LONG ERROR_SUCCESS = 0;
inline constexpr LONG ERROR_FILE_NOT_FOUND = 2;
inline constexpr LONG ERROR_ACCESS_DENIED = 5;
inline constexpr LONG ERROR_INVALID_HANDLE = 6;
inline constexpr LONG ERROR_OUTOFMEMORY = 14;
inline constexpr LONG ERROR_CRC = 23;
inline constexpr LONG ERROR_INVALID_PARAMETER = 87;
inline constexpr LONG ERROR_BAD_PATHNAME = 161;
inline constexpr LONG ERROR_MORE_DATA = 234;

inline constexpr UINT CP_THREAD_ACP = 3;

#endif
