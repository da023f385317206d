// What strings, arrays and registry values throw.
#pragma once

#include <cstddef>
#include <exception>
#include <new>

// Memory ran out, or a size is more than could ever be held.
using CMemoryException = std::bad_alloc;

// An index is out of range, a pointer that has to be read is null, or a format is malformed.
class CInvalidArgException : public std::exception {
 public:
  [[nodiscard]] const char* what() const noexcept override { return "invalid argument"; }
};

namespace orvane::detail {

inline void Require(bool argumentIsValid) {
  if (!argumentIsValid) {
    throw CInvalidArgException();
  }
}

// The size, if the container can have it. A container would throw std::length_error otherwise.
template <typename Container>
std::size_t FittingSize(const Container& container, std::size_t size) {
  if (size > container.max_size()) {
    throw CMemoryException();
  }
  return size;
}

}  // namespace orvane::detail
