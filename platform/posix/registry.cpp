#include "platform/registry.h"

#include <algorithm>
#include <clocale>
#include <cstdint>
#include <cwctype>
#include <map>
#include <memory>
#include <mutex>
#include <new>
#include <type_traits>
#include <vector>

namespace {

using orvane::WideString;
using orvane::WideView;

constexpr std::size_t kMaxKeyNameLength = 256;
constexpr std::size_t kMaxValueNameLength = 16383;

struct Value {
  DWORD type = REG_NONE;
  std::vector<BYTE> bytes;
};

// Names are kept in upper case. Keys are never deleted, so handles can point straight at them.
struct Key {
  std::map<WideString, std::unique_ptr<Key>> subkeys;
  std::map<WideString, Value> values;
};

struct OpenKey {
  Key* key;
  REGSAM access;
};

// Upper-cases the letters of every script, the same way whatever the host's locale is.
class CaseFolder {
 public:
  WideString Fold(WideView name) {
    WideString folded(name);
    for (WCHAR& unit : folded) {
      if (unit >= 'a' && unit <= 'z') {
        unit = static_cast<WCHAR>(unit - 'a' + 'A');
      } else if (unit >= 0x80) {
        unit = FoldBeyondAscii(unit);
      }
    }
    return folded;
  }

 private:
  struct FreeLocale {
    void operator()(locale_t locale) const { freelocale(locale); }
  };

  WCHAR FoldBeyondAscii(WCHAR unit) {
    if (!m_unicode) {
      m_unicode.reset(newlocale(LC_CTYPE_MASK, "C.UTF-8", nullptr));
    }
    if (!m_unicode) {
      return unit;
    }
    // Only true pairs: the dotless i must not become one more spelling of I.
    const wint_t upper = towupper_l(unit, m_unicode.get());
    return towlower_l(upper, m_unicode.get()) == unit ? static_cast<WCHAR>(upper) : unit;
  }

  std::unique_ptr<std::remove_pointer_t<locale_t>, FreeLocale> m_unicode;
};

class Registry {
 public:
  // Runs an operation on an open key, under the lock, if the handle has the access it needs.
  template <typename Operation>
  LONG With(HKEY handle, REGSAM needed, Operation operation) {
    const std::lock_guard lock(m_mutex);
    const OpenKey open = Find(handle);
    if (open.key == nullptr) {
      return ERROR_INVALID_HANDLE;
    }
    if ((open.access & needed) != needed) {
      return ERROR_ACCESS_DENIED;
    }
    try {
      return operation(*open.key);
    } catch (const std::bad_alloc&) {
      return ERROR_OUTOFMEMORY;
    }
  }

  // The rest is for those operations, which hold the lock.

  // Walks down the path and opens its last key. `created` is null if missing keys are an error.
  LONG Open(Key& parent, WideView path, REGSAM access, HKEY& handle, bool* created) {
    if (path.starts_with('\\')) {
      return ERROR_BAD_PATHNAME;
    }
    Key* key = &parent;
    while (!path.empty()) {
      const WideString name = m_folder.Fold(TakeKeyName(path));
      if (name.size() > kMaxKeyNameLength) {
        return ERROR_INVALID_PARAMETER;
      }
      if (!key->subkeys.contains(name)) {
        if (created == nullptr) {
          return ERROR_FILE_NOT_FOUND;
        }
        key->subkeys.emplace(name, std::make_unique<Key>());
        *created = true;
      }
      key = key->subkeys.at(name).get();
    }
    m_handles.emplace(++m_lastHandle, OpenKey{key, access});
    handle = reinterpret_cast<HKEY>(m_lastHandle);
    return ERROR_SUCCESS;
  }

  void Close(HKEY handle) { m_handles.erase(reinterpret_cast<std::uintptr_t>(handle)); }

  WideString ValueName(const WCHAR* name) { return m_folder.Fold(orvane::ViewOf(name)); }

 private:
  static constexpr std::uintptr_t kRootCount = 4;

  // Takes the first name off the path, with all the backslashes behind it.
  static WideView TakeKeyName(WideView& path) {
    const WideView name = path.substr(0, path.find('\\'));
    path.remove_prefix(std::min(path.find_first_not_of('\\', name.size()), path.size()));
    return name;
  }

  OpenKey Find(HKEY handle) {
    const auto number = reinterpret_cast<std::uintptr_t>(handle);
    if (number >= 1 && number <= kRootCount) {
      return {&m_roots[number - 1], KEY_READ | KEY_WRITE};
    }
    const auto found = m_handles.find(number);
    return found != m_handles.end() ? found->second : OpenKey{};
  }

  std::mutex m_mutex;
  Key m_roots[kRootCount];
  std::map<std::uintptr_t, OpenKey> m_handles;
  std::uintptr_t m_lastHandle = kRootCount;  // numbers are never used twice
  CaseFolder m_folder;
};

Registry g_registry;

// As on Windows, the access of the parent's handle plays no part in reaching its subkeys.
LONG OpenSubkey(HKEY parent, const WCHAR* path, REGSAM access, HKEY* handle, bool* created) {
  if (handle == nullptr) {
    return ERROR_INVALID_PARAMETER;
  }
  *handle = nullptr;
  return g_registry.With(parent, 0, [&](Key& key) {
    return g_registry.Open(key, orvane::ViewOf(path), access, *handle, created);
  });
}

}  // namespace

LONG RegOpenKeyExW(HKEY parent, const WCHAR* path, DWORD /*options*/, REGSAM access, HKEY* key) {
  return OpenSubkey(parent, path, access, key, nullptr);
}

LONG RegCreateKeyExW(HKEY parent, const WCHAR* path, DWORD /*reserved*/, WCHAR* /*keyClass*/,
                     DWORD /*options*/, REGSAM access, void* /*security*/, HKEY* key,
                     DWORD* disposition) {
  bool created = false;
  const LONG result = OpenSubkey(parent, path, access, key, &created);
  if (result == ERROR_SUCCESS && disposition != nullptr) {
    *disposition = created ? REG_CREATED_NEW_KEY : REG_OPENED_EXISTING_KEY;
  }
  return result;
}

LONG RegQueryValueExW(HKEY key, const WCHAR* name, DWORD* /*reserved*/, DWORD* type, BYTE* data,
                      DWORD* size) {
  if (data != nullptr && size == nullptr) {
    return ERROR_INVALID_PARAMETER;
  }
  return g_registry.With(key, KEY_QUERY_VALUE, [&](const Key& open) {
    const auto found = open.values.find(g_registry.ValueName(name));
    if (found == open.values.end()) {
      return ERROR_FILE_NOT_FOUND;
    }
    const Value& value = found->second;
    const bool fits = data == nullptr || value.bytes.size() <= *size;
    if (type != nullptr) {
      *type = value.type;
    }
    if (size != nullptr) {
      *size = static_cast<DWORD>(value.bytes.size());
    }
    if (data != nullptr && fits) {
      std::ranges::copy(value.bytes, data);
    }
    return fits ? ERROR_SUCCESS : ERROR_MORE_DATA;
  });
}

LONG RegSetValueExW(HKEY key, const WCHAR* name, DWORD /*reserved*/, DWORD type, const BYTE* data,
                    DWORD size) {
  if ((data == nullptr && size > 0) || orvane::ViewOf(name).size() > kMaxValueNameLength) {
    return ERROR_INVALID_PARAMETER;
  }
  return g_registry.With(key, KEY_SET_VALUE, [&](Key& open) {
    open.values.insert_or_assign(g_registry.ValueName(name), Value{type, {data, data + size}});
    return ERROR_SUCCESS;
  });
}

LONG RegCloseKey(HKEY key) {
  return g_registry.With(key, 0, [&](const Key& /*open*/) {
    g_registry.Close(key);
    return ERROR_SUCCESS;
  });
}
