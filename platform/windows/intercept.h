// INTERCEPT defines a function that everything linked with it calls in place of a system call, and
// REAL names the call itself. Windows calls its system through pointers, so those are what is
// replaced: the linker must also be given --wrap=__imp_<name>.
#pragma once

// NOLINTBEGIN(misc-use-anonymous-namespace): the body follows the macro, so none could close
#define INTERCEPT(Result, name, parameters)                             \
  static Result Intercepted##name parameters;                           \
  extern "C" {                                                          \
  extern decltype(&Intercepted##name) __real___imp_##name;              \
  decltype(&Intercepted##name) __wrap___imp_##name = Intercepted##name; \
  }                                                                     \
  static Result Intercepted##name parameters
// NOLINTEND(misc-use-anonymous-namespace)

#define REAL(name) __real___imp_##name
