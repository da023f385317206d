#pragma once

#include <string>

namespace TavAsymLib {

// Throws a std::string that names the argument if the host passed null for it.
inline void requireArgument(const char* argument, const char* name) {
  if (argument == nullptr) {
    throw std::string(name) + " is null";
  }
}

}  // namespace TavAsymLib
