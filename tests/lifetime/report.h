#pragma once

#include <cstdio>

// Prints a step at once, so that those of the host and of the module come out in their order.
inline void Report(const char* step) {
  std::printf("%s,", step);
  std::fflush(stdout);
}
