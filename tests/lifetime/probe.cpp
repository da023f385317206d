// Linked with the library's own objects, this makes a module that prints the steps of its life.

#include <cstdlib>

#include "framework/module_state.h"
#include "module/orvane_app.h"
#include "tests/lifetime/report.h"

namespace {

// Stands for any static object of the module.
const struct Witness {
  Witness() { Report("static-built"); }
  ~Witness() { Report("static-ended"); }
} kWitness;

}  // namespace

// The linker routes COrvaneApp's calls to its base class through these.
#define WRAP(Result, name, symbol)                                  \
  extern "C" Result Real##name(CWinApp* app) asm("__real_" symbol); \
  extern "C" Result name(CWinApp* app) asm("__wrap_" symbol);       \
  Result name(CWinApp* app)

WRAP(BOOL, InitInstance, "_ZN7CWinApp12InitInstanceEv") {
  Report(app == &theApp && AfxGetStaticModuleState()->instance != nullptr ? "init" : "early-init");
  return std::getenv("ORVANE_PROBE_FAILS") == nullptr ? RealInitInstance(app) : FALSE;
}

WRAP(int, ExitInstance, "_ZN7CWinApp12ExitInstanceEv") {
  Report("exit");
  return RealExitInstance(app);
}

WRAP(void, Destructor, "_ZN7CWinAppD2Ev") {
  Report("app-ended");
  RealDestructor(app);
}
