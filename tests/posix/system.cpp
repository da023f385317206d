/*
 * Gives the tests module loading through dlopen and two resource sources, one holding string 29093
 * and one holding nothing.
 */
#include "tests/support/system.h"

#include <dlfcn.h>

#include "platform/resources.h"

void* OpenModule(const char* path) { return dlopen(path, RTLD_NOW); }

void* FindExport(void* module, const char* name) { return dlsym(module, name); }

void CloseModule(void* module) { dlclose(module); }

bool IsModuleLoaded(const char* path) {
  // RTLD_NOLOAD loads nothing, but a handle it returns counts as a reference. Without the dlclose
  // this check would itself keep the module loaded.
  void* module = dlopen(path, RTLD_NOW | RTLD_NOLOAD);
  if (module != nullptr) {
    dlclose(module);
  }
  return module != nullptr;
}

HINSTANCE SourceWithDefaultName() {
  static constexpr ResourceModule::String kStrings[] = {{29093, u"(Default)"}};
  static constexpr ResourceModule kModule = {kStrings};
  return &kModule;
}

HINSTANCE SourceWithoutStrings() {
  static constexpr ResourceModule kModule = {};
  return &kModule;
}

// There is nothing to do: the keys end with the process.
void RemoveUserKey(const WCHAR* /*path*/) {}
