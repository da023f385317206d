// What the shared tests need from each system; see posix/system.cpp and windows/system.cpp.
#pragma once

#include "platform/registry.h"

// Null if the module does not load.
void* OpenModule(const char* path);
void* FindExport(void* module, const char* name);
void CloseModule(void* module);
bool IsModuleLoaded(const char* path);

// A resource source in which string 29093 is "(Default)".
HINSTANCE SourceWithDefaultName();

// A module with no strings and no satellite.
HINSTANCE SourceWithoutStrings();

// Removes a key of HKEY_CURRENT_USER with all that is in it.
void RemoveUserKey(const WCHAR* path);
