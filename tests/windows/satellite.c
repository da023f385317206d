/* A real satellite has no code. This one has, to end the test if it is ever run. */

#include <windows.h>

BOOL WINAPI SatelliteEntry(HINSTANCE instance, DWORD reason, void* reserved) {
  (void)instance, (void)reason, (void)reserved;
  return TerminateProcess(GetCurrentProcess(), 1);
}
