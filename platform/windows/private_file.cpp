#include "platform/private_file.h"

#include <optional>
#include <tuple>

#include "platform/system.h"

namespace platform {
namespace {

// A file, open for as long as the object lives. The name is read in the ANSI code page, as the
// streams that write the keys read it.
class File {
 public:
  File(const std::string& name, DWORD access, DWORD disposition, DWORD flags = 0)
      : m_handle(CreateFileA(name.c_str(), access,
                             FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                             disposition, flags, nullptr)) {}
  File(const File&) = delete;
  File& operator=(const File&) = delete;
  ~File() {
    if (IsOpen()) {
      CloseHandle(m_handle);
    }
  }

  [[nodiscard]] bool IsOpen() const { return m_handle != INVALID_HANDLE_VALUE; }

  // What tells a regular file from all others while it is open.
  [[nodiscard]] std::optional<std::tuple<DWORD, DWORD, DWORD>> Identity() const {
    BY_HANDLE_FILE_INFORMATION info;
    if (!IsOpen() || GetFileType(m_handle) != FILE_TYPE_DISK ||
        GetFileInformationByHandle(m_handle, &info) == FALSE) {
      return std::nullopt;
    }
    return std::tuple(info.dwVolumeSerialNumber, info.nFileIndexHigh, info.nFileIndexLow);
  }

 private:
  HANDLE m_handle;
};

}  // namespace

bool CreatePrivateFile(const std::string& name) {
  const File file(name, GENERIC_WRITE, OPEN_ALWAYS);
  return file.IsOpen() && GetLastError() != ERROR_ALREADY_EXISTS;
}

bool IsSameRegularFile(const std::string& first, const std::string& second) {
  const File one(first, 0, OPEN_EXISTING);
  const File other(second, 0, OPEN_EXISTING);
  const auto identity = one.Identity();
  return identity && identity == other.Identity();
}

void RemoveFile(const std::string& name) {
  const File file(name, DELETE, OPEN_EXISTING, FILE_FLAG_DELETE_ON_CLOSE);
}

}  // namespace platform
