#include "registry/default_value_name.h"

#include <cstddef>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <new>

#include "framework/module_state.h"
#include "platform/text.h"

namespace {

std::mutex g_nameMutex;

void DestroyDefaultValueName() { std::destroy_at(&g_strDefaultValueName); }

CString& ConstructDefaultValueName() {
  alignas(CString) static std::byte storage[sizeof(CString)];
  auto* name = new (storage) CString;
  std::atexit(DestroyDefaultValueName);
  return *name;
}

}  // namespace

CString& g_strDefaultValueName = ConstructDefaultValueName();

void LoadDefaultValueName() {
  const ModuleStateSwitch toThisModule(AfxGetStaticModuleState());
  const std::lock_guard lock(g_nameMutex);
  if (g_strDefaultValueName.GetLength() > 0) {
    return;
  }
  if (HINSTANCE source = AfxFindStringResourceHandle(IDS_DEFAULT_VALUE_NAME)) {
    LoadStringResource(source, IDS_DEFAULT_VALUE_NAME, g_strDefaultValueName);
  }
}

const WCHAR* ResolveValueName(const WCHAR* name) {
  const std::lock_guard lock(g_nameMutex);
  return name == nullptr || _wcsicmp(name, g_strDefaultValueName.GetString()) == 0 ? nullptr : name;
}
