#include "tests/support/registry_watch.h"

#include <sstream>
#include <utility>

#include "intercept.h"
#include "tests/support/values.h"

namespace {

RegistryWatch* g_watch = nullptr;

void Log(const std::string& call) {
  if (g_watch != nullptr) {
    g_watch->log += call + "; ";
  }
}

void Log(const char* call, const WCHAR* path, REGSAM access) {
  std::ostringstream entry;
  entry << call << ' ' << Narrow(path) << ' ' << std::hex << access;
  Log(entry.str());
}

}  // namespace

RegistryWatch::RegistryWatch(HKEY rootKey) : root(rootKey) { g_watch = this; }
RegistryWatch::~RegistryWatch() { g_watch = nullptr; }

INTERCEPT(LONG, RegOpenKeyExW,
          (HKEY parent, const WCHAR* path, DWORD options, REGSAM access, HKEY* key)) {
  Log("open", path, access);
  return REAL(RegOpenKeyExW)(parent, path, options, access, key);
}

INTERCEPT(LONG, RegCreateKeyExW,
          (HKEY parent, const WCHAR* path, DWORD reserved, WCHAR* keyClass, DWORD options,
           REGSAM access, void* security, HKEY* key, DWORD* disposition)) {
  Log("create", path, access);
  return REAL(RegCreateKeyExW)(parent, path, reserved, keyClass, options, access, security, key,
                               disposition);
}

INTERCEPT(LONG, RegQueryValueExW,
          (HKEY key, const WCHAR* name, DWORD* reserved, DWORD* type, BYTE* data, DWORD* size)) {
  Log(data == nullptr ? "query" : "fetch");
  if (data != nullptr && g_watch != nullptr && g_watch->beforeFetch) {
    RegistryWatch* watch = std::exchange(g_watch, nullptr);
    watch->beforeFetch();
    g_watch = watch;
  }
  return REAL(RegQueryValueExW)(key, name, reserved, type, data, size);
}

INTERCEPT(LONG, RegSetValueExW,
          (HKEY key, const WCHAR* name, DWORD reserved, DWORD type, const BYTE* data, DWORD size)) {
  Log("set");
  return REAL(RegSetValueExW)(key, name, reserved, type, data, size);
}

INTERCEPT(LONG, RegCloseKey, (HKEY key)) {
  Log(g_watch != nullptr && key == g_watch->root ? "close root" : "close");
  return REAL(RegCloseKey)(key);
}
