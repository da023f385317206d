// Linked with the library's own objects, this lets a host reach the internal CRegistry.

#include <orvane/export.h>

#include "intercept.h"
#include "registry/registry.h"

// The same user on every machine.
INTERCEPT(LANGID, GetUserDefaultUILanguage, ()) {
  return MAKELANGID(LANG_GERMAN, SUBLANG_GERMAN_AUSTRIAN);
}

extern "C" ORVANE_API bool writeUserText(const WCHAR* path, const WCHAR* name, const WCHAR* text) {
  return CRegistry(HKEY_CURRENT_USER).WriteText(path, name, text);
}
