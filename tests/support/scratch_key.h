#pragma once

#include <gtest/gtest.h>

#include <random>
#include <string>

#include "platform/registry.h"
#include "tests/support/system.h"
#include "tests/support/values.h"

// A fixture that gives each test an empty key of its own under HKEY_CURRENT_USER, and removes it.
class UnderScratchKey : public testing::Test {
 protected:
  ~UnderScratchKey() override { RemoveUserKey(m_path.GetString()); }

  // The path from HKEY_CURRENT_USER to the scratch key, or to a key under it.
  [[nodiscard]] CString Path(const std::string& subkey = "") const {
    CString path = m_path;
    path.Append(Wide("\\" + subkey));
    return path;
  }

  // A new handle to that key, which is created if need be.
  [[nodiscard]] HKEY Key(const std::string& subkey = "",
                         REGSAM access = KEY_READ | KEY_WRITE) const {
    HKEY key = nullptr;
    EXPECT_EQ(RegCreateKeyExW(HKEY_CURRENT_USER, Path(subkey).GetString(), 0, nullptr, 0, access,
                              nullptr, &key, nullptr),
              ERROR_SUCCESS);
    return key;
  }

  static LONG Set(HKEY key, const WCHAR* name, const CRegVal& value) {
    return RegSetValueExW(key, name, 0, value.GetType(), value.GetRawData(), value.GetSize());
  }

  // The stored value as Dump shows it, or the error.
  static std::string Get(HKEY key, const WCHAR* name) {
    Bytes bytes(64);
    DWORD type = 0;
    DWORD size = 64;
    if (const LONG error = RegQueryValueExW(key, name, nullptr, &type, bytes.data(), &size)) {
      return "error " + std::to_string(error);
    }
    bytes.resize(size);
    return Dump(RawValue(type, bytes));
  }

 private:
  CString m_path = Wide("Software\\OrvaneTest" + std::to_string(std::random_device()()));
};
