#include "registry/registry.h"

#include <memory>
#include <type_traits>
#include <utility>

#include "registry/default_value_name.h"
#include "registry/reg_val_access.h"

namespace {

struct CloseKey {
  void operator()(HKEY key) const { RegCloseKey(key); }
};

using OwnedKey = std::unique_ptr<std::remove_pointer_t<HKEY>, CloseKey>;

OwnedKey OpenKey(HKEY rootKey, const WCHAR* path, REGSAM access) {
  HKEY key = nullptr;
  const LONG result = RegOpenKeyExW(rootKey, path, 0, access, &key);
  return OwnedKey(result == ERROR_SUCCESS ? key : nullptr);
}

OwnedKey CreateKey(HKEY rootKey, const WCHAR* path, REGSAM access) {
  HKEY key = nullptr;
  DWORD disposition = 0;
  const LONG result = RegCreateKeyExW(rootKey, path, 0, nullptr, REG_OPTION_NON_VOLATILE, access,
                                      nullptr, &key, &disposition);
  return OwnedKey(result == ERROR_SUCCESS ? key : nullptr);
}

}  // namespace

bool ReadRegistryValue(const WCHAR* subkeyPath, const WCHAR* valueName, CRegVal& value,
                       HKEY rootKey, bool closeRootKey) {
  const WCHAR* name = ResolveValueName(valueName);
  OwnedKey subkey = OpenKey(rootKey, subkeyPath, KEY_READ);
  DWORD type = REG_NONE;
  DWORD size = 0;
  const auto query = [&](BYTE* data) {
    return RegQueryValueExW(subkey.get(), name, nullptr, &type, data, &size) == ERROR_SUCCESS;
  };
  if (!subkey || !query(nullptr)) {
    return false;
  }

  // Someone else may change the value between the two queries. The second one counts.
  const bool fetched = query(RegValAccess::AllocateDataBuffer(value, size));
  subkey.reset();
  if (closeRootKey) {
    RegCloseKey(rootKey);
  }
  if (!fetched) {
    RegValAccess::FreeDataBuffer(value);
    return false;
  }
  RegValAccess::Truncate(value, size);
  value.SetType(type);
  return true;
}

bool WriteRegistryValue(const WCHAR* subkeyPath, const WCHAR* valueName, CRegVal& value,
                        HKEY rootKey) {
  OwnedKey subkey = CreateKey(rootKey, subkeyPath, KEY_WRITE);
  if (!subkey) {
    return false;
  }
  const LONG result = RegSetValueExW(subkey.get(), ResolveValueName(valueName), 0, value.GetType(),
                                     value.GetRawData(), value.GetSize());
  subkey.reset();
  RegCloseKey(rootKey);
  return result == ERROR_SUCCESS;
}

CRegistry::CRegistry(HKEY rootKey) : m_hRootKey(rootKey) { LoadDefaultValueName(); }

CRegistry::CRegistry(const CRegistry& other) : CRegistry(other.m_hRootKey) {}

bool CRegistry::ReservedCheckB() { return false; }

void CRegistry::SetUserDataB(void* data) { m_pUserDataB = data; }

bool CRegistry::ReservedCheckA() { return false; }

void CRegistry::SetUserDataA(void* data) { m_pUserDataA = data; }

bool CRegistry::CreateKeyPath(const CString& path) {
  const auto create = [this](const CString& prefix) {
    return CreateKey(m_hRootKey, prefix.GetString(), KEY_CREATE_SUB_KEY) != nullptr;
  };
  const CString backslash = ORVANE_TEXT("\\");
  for (auto end = path.Find(backslash); end >= 0; end = path.Find(backslash, end + 1)) {
    if (!create(path.Left(end))) {
      return false;
    }
  }
  return create(path);
}

HKEY CRegistry::SetRootKey(HKEY rootKey) { return std::exchange(m_hRootKey, rootKey); }

bool CRegistry::ReadValue(const WCHAR* subkeyPath, const WCHAR* valueName, CRegVal& value,
                          bool closeRootKey) {
  return ReadRegistryValue(subkeyPath, valueName, value, m_hRootKey, closeRootKey);
}

bool CRegistry::WriteValue(const WCHAR* subkeyPath, const WCHAR* valueName, CRegVal& value) {
  return WriteRegistryValue(subkeyPath, valueName, value, m_hRootKey);
}

bool CRegistry::WriteText(const WCHAR* subkeyPath, const WCHAR* valueName, const WCHAR* text) {
  CRegVal value(text);
  return WriteValue(subkeyPath, valueName, value);
}
