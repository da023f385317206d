#include "platform/private_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <system_error>

namespace platform {

namespace fs = std::filesystem;

constexpr mode_t kOwnerOnly = S_IRUSR | S_IWUSR;

bool CreatePrivateFile(const std::string& name) {
  std::error_code ignored;
  if (fs::status(name, ignored).type() != fs::file_type::not_found) {
    return false;
  }
  // No O_EXCL: it would refuse a dangling link, and leave the writer to create that link's target
  // readable by everyone.
  const int file = open(name.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, kOwnerOnly);
  if (file < 0) {
    return false;
  }
  fchmod(file, kOwnerOnly);  // a strict umask may have taken the right to write it
  close(file);
  return true;
}

bool IsSameRegularFile(const std::string& first, const std::string& second) {
  std::error_code ignored;
  return fs::is_regular_file(first, ignored) && fs::equivalent(first, second, ignored);
}

void RemoveFile(const std::string& name) {
  std::error_code ignored;
  fs::remove(fs::canonical(name, ignored), ignored);
}

}  // namespace platform
