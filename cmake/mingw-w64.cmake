# Cross-compiles for 64-bit Windows, and runs the results under Wine.

set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR AMD64)
set(CMAKE_C_COMPILER x86_64-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER x86_64-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER x86_64-w64-mingw32-windres)
set(CMAKE_CROSSCOMPILING_EMULATOR wine)

# Crypto++'s classes depend on this, so scripts/lib/windows.sh reads it here to build them alike.
set(CMAKE_CXX_FLAGS_INIT -D_WIN32_WINNT=0x0601)

# Programs need no runtime DLL beside them.
set(CMAKE_EXE_LINKER_FLAGS_INIT -static)

# Only CMAKE_FIND_ROOT_PATH is searched, never the build machine's own libraries.
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
