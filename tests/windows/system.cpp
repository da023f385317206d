#include "tests/support/system.h"

void* OpenModule(const char* path) { return LoadLibraryA(path); }

void* FindExport(void* module, const char* name) {
  return reinterpret_cast<void*>(GetProcAddress(static_cast<HMODULE>(module), name));
}

void CloseModule(void* module) { FreeLibrary(static_cast<HMODULE>(module)); }

bool IsModuleLoaded(const char* path) { return GetModuleHandleA(path) != nullptr; }

HINSTANCE SourceWithDefaultName() {
  static HINSTANCE satellite = LoadLibraryExA(ORVANE_SATELLITE, nullptr, LOAD_LIBRARY_AS_DATAFILE);
  return satellite;
}

HINSTANCE SourceWithoutStrings() { return GetModuleHandleW(nullptr); }

void RemoveUserKey(const WCHAR* path) { RegDeleteTreeW(HKEY_CURRENT_USER, path); }
