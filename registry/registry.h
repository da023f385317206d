// Moves values between CRegVal objects and the registry, starting from a key of the caller's.
//
// Paths are relative to that key, with backslashes between the names. A value name that is null,
// empty, or g_strDefaultValueName in any letter case means the key's default value. Whatever the
// registry refuses gives false; its error code is not kept.
//
// Mind the root key: these functions close it in some cases, and callers rely on which.
#pragma once

#include <orvane/reg_val.h>

#include "platform/registry.h"

// Gives `value` the stored type and bytes (one zero byte for none).
//
// If the subkey or the value cannot be found, or CMemoryException passes, `value` is unchanged and
// the root key stays open whatever the flag says. Otherwise closeRootKey closes it, even if the
// bytes then cannot be fetched; that leaves `value` with its old type and without bytes.
[[nodiscard]] bool ReadRegistryValue(const WCHAR* subkeyPath, const WCHAR* valueName,
                                     CRegVal& value, HKEY rootKey, bool closeRootKey);

// Stores the value, creating the subkey and those above it as needed. Closes the root key, on
// failure too, unless the subkey could not be opened.
[[nodiscard]] bool WriteRegistryValue(const WCHAR* subkeyPath, const WCHAR* valueName,
                                      CRegVal& value, HKEY rootKey);

// The same under a root key that it remembers but does not own. It does not notice when an
// operation closes that key: call SetRootKey before the next one, or it gets a stale handle.
//
// Distinct objects may be built and used on different threads at once.
class CRegistry {
 public:
  explicit CRegistry(HKEY rootKey);

  // Takes the root key, but not the user data.
  CRegistry(const CRegistry& other);
  CRegistry& operator=(const CRegistry&) = delete;

  // Closes nothing.
  virtual ~CRegistry() = default;

  // The checks are always false. The user data is kept, and never read.
  virtual bool ReservedCheckB();
  virtual void SetUserDataB(void* data);
  virtual bool ReservedCheckA();
  virtual void SetUserDataA(void* data);

  // Creates each key along the path, and stops at the first that fails; those before it stay.
  // Leaves the root key open.
  [[nodiscard]] virtual bool CreateKeyPath(const CString& path);

  // Returns the previous key, and closes neither.
  HKEY SetRootKey(HKEY rootKey);

  [[nodiscard]] bool ReadValue(const WCHAR* subkeyPath, const WCHAR* valueName, CRegVal& value,
                               bool closeRootKey);
  [[nodiscard]] bool WriteValue(const WCHAR* subkeyPath, const WCHAR* valueName, CRegVal& value);

  // WriteValue of a REG_SZ.
  [[nodiscard]] bool WriteText(const WCHAR* subkeyPath, const WCHAR* valueName, const WCHAR* text);

 protected:
  HKEY m_hRootKey;
  void* m_pUserDataA = nullptr;
  void* m_pUserDataB = nullptr;
};
