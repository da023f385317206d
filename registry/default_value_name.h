// The name by which callers may address a key's default value, which itself has none.
#pragma once

#include <orvane/wide_string.h>

#include "platform/system.h"

// The module has no such string; only a satellite can supply it.
inline constexpr UINT IDS_DEFAULT_VALUE_NAME = 29093;

// Empty at load, and filled at most once. The two functions below share a lock around it.
extern CString& g_strDefaultValueName;

// Looks the name up in this module's resource source, for as long as it is empty.
void LoadDefaultValueName();

// The name to hand to the registry: null for the default name in any letter case, else `name`.
const WCHAR* ResolveValueName(const WCHAR* name);
