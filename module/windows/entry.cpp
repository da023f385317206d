// The loader's entry on Windows. The runtime calls it once the static objects are built, and again
// before it destroys them.

#include "framework/lifetime.h"

extern "C" BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, void* /*reserved*/) {
  if (reason == DLL_PROCESS_ATTACH) {
    return AttachModule(instance) ? TRUE : FALSE;
  }
  if (reason == DLL_PROCESS_DETACH) {
    DetachModule();
  }
  return TRUE;
}
