// As posix/intercept.h. Windows calls its system through pointers, so those are what is replaced.
#pragma once

#define INTERCEPT(Result, name, parameters)                             \
  static Result Intercepted##name parameters;                           \
  extern "C" {                                                          \
  extern decltype(&Intercepted##name) __real___imp_##name;              \
  decltype(&Intercepted##name) __wrap___imp_##name = Intercepted##name; \
  }                                                                     \
  static Result Intercepted##name parameters

#define REAL(name) __real___imp_##name
