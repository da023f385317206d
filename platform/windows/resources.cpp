#include "platform/resources.h"

#include <iterator>
#include <string>

namespace platform {
namespace {

// The module's full path without its extension; empty if the system does not tell.
std::wstring PathStem(HINSTANCE module) {
  std::wstring path(UNICODE_STRING_MAX_CHARS, L'\0');
  path.resize(GetModuleFileNameW(module, path.data(), static_cast<DWORD>(path.size())));
  if (const std::size_t mark = path.find_last_of(L".\\");
      mark != std::wstring::npos && path[mark] == L'.') {
    path.resize(mark);
  }
  return path;
}

HINSTANCE OpenForLanguage(const std::wstring& stem, LANGID language) {
  WCHAR name[4];
  if (GetLocaleInfoW(MAKELCID(language, SORT_DEFAULT), LOCALE_SABBREVLANGNAME, name,
                     std::size(name)) == 0) {
    return nullptr;
  }
  // The path is absolute, so no search takes place.
  return LoadLibraryExW((stem + name + L".dll").c_str(), nullptr,
                        LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
}

}  // namespace

orvane::WideView FindStringResource(HINSTANCE module, UINT id) {
  // Given no room, LoadStringW hands out the address of the string itself.
  const WCHAR* units = nullptr;
  const int length = LoadStringW(module, id, reinterpret_cast<WCHAR*>(&units), 0);
  return {units, static_cast<std::size_t>(length)};
}

HINSTANCE OpenSatellite(HINSTANCE module) {
  const std::wstring stem = PathStem(module);
  if (stem.empty()) {
    return nullptr;
  }
  const LANGID regional = GetUserDefaultUILanguage();
  const LANGID primary = MAKELANGID(PRIMARYLANGID(regional), SUBLANG_DEFAULT);
  HINSTANCE satellite = OpenForLanguage(stem, regional);
  return satellite != nullptr || primary == regional ? satellite : OpenForLanguage(stem, primary);
}

void CloseSatellite(HINSTANCE satellite) { FreeLibrary(satellite); }

}  // namespace platform
