// The registry calls: the system's on Windows. Elsewhere they are our own and work alike, on keys
// that are kept in memory for as long as the module is loaded. Any thread may call them.
#pragma once

#include "platform/system.h"

#ifndef _WIN32

// A number that stands for an open key. Nothing lies behind the pointer.
using HKEY = struct KeyHandle*;
using REGSAM = DWORD;

// The predefined roots are always open. Closing one does nothing.
#define HKEY_CLASSES_ROOT (reinterpret_cast<HKEY>(1))
#define HKEY_CURRENT_USER (reinterpret_cast<HKEY>(2))
#define HKEY_LOCAL_MACHINE (reinterpret_cast<HKEY>(3))
#define HKEY_USERS (reinterpret_cast<HKEY>(4))

inline constexpr REGSAM KEY_QUERY_VALUE = 0x0001;
inline constexpr REGSAM KEY_SET_VALUE = 0x0002;
inline constexpr REGSAM KEY_CREATE_SUB_KEY = 0x0004;
inline constexpr REGSAM KEY_READ = 0x20019;
inline constexpr REGSAM KEY_WRITE = 0x20006;

inline constexpr DWORD REG_OPTION_NON_VOLATILE = 0;
inline constexpr DWORD REG_CREATED_NEW_KEY = 1;
inline constexpr DWORD REG_OPENED_EXISTING_KEY = 2;

// Each returns ERROR_SUCCESS or an error code, and throws nothing. Names ignore letter case. An
// empty or null path names the parent itself, and an empty or null value name the default value.
// Options, classes and security attributes are ignored.
extern "C" {

LONG RegOpenKeyExW(HKEY parent, const WCHAR* path, DWORD options, REGSAM access, HKEY* key);

// Creates the missing keys on the way too. `disposition` may be null.
LONG RegCreateKeyExW(HKEY parent, const WCHAR* path, DWORD reserved, WCHAR* keyClass, DWORD options,
                     REGSAM access, void* security, HKEY* key, DWORD* disposition);

// `size` comes in as the room in `data` and goes out as the value's size, even with
// ERROR_MORE_DATA. Outputs that are not wanted may be null, but `data` needs `size`.
LONG RegQueryValueExW(HKEY key, const WCHAR* name, DWORD* reserved, DWORD* type, BYTE* data,
                      DWORD* size);

LONG RegSetValueExW(HKEY key, const WCHAR* name, DWORD reserved, DWORD type, const BYTE* data,
                    DWORD size);

LONG RegCloseKey(HKEY key);
}

#endif
