// INTERCEPT defines a function that the objects under test call in place of a system call, and
// REAL names the call itself. The name must also be listed in tests/CMakeLists.txt.
#pragma once

#define INTERCEPT(Result, name, parameters)   \
  extern "C" Result __real_##name parameters; \
  extern "C" Result __wrap_##name parameters

#define REAL(name) __real_##name
