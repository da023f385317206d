// What the private-key file needs beyond being written. None of these reports an error: a name
// that cannot be used shows when the file is opened for writing.
#pragma once

#include <string>

namespace platform {

// Creates the file, empty, unless it exists, and tells whether it did. On Linux the file is its
// owner's alone from the first moment; on Windows it inherits its folder's permissions.
bool CreatePrivateFile(const std::string& name);

// Whether both names lead to one existing regular file.
[[nodiscard]] bool IsSameRegularFile(const std::string& first, const std::string& second);

// Removes the file that the name leads to. A symbolic link on the way stays.
void RemoveFile(const std::string& name);

}  // namespace platform
