#include "framework/lifetime.h"

#include <orvane/exceptions.h>

#include "framework/application.h"
#include "framework/module_state.h"

namespace {

// Of what a program would start with, a library has use for its instance alone.
void AfxWinInit(HINSTANCE instance, HINSTANCE /*previousInstance*/, const WCHAR* /*commandLine*/,
                int /*showState*/) {
  ModuleState& state = *AfxGetStaticModuleState();
  state.instance = instance;
  state.resourceSource = instance;
}

void AfxWinTerm() {
  ModuleState& state = *AfxGetStaticModuleState();
  state.instance = nullptr;
  state.resourceSource = nullptr;
}

bool Start(CWinApp& app) {
  try {
    return app.InitInstance() != FALSE;
  } catch (const CMemoryException&) {
    return false;  // no exception may unwind into the loader
  }
}

}  // namespace

bool AttachModule(HINSTANCE instance) noexcept {
  AfxWinInit(instance, nullptr, ORVANE_TEXT(""), 0);
  const bool started = Start(*AfxGetStaticModuleState()->currentApp);
  if (!started) {
    DetachModule();
  }
  return started;
}

void DetachModule() noexcept {
  const ModuleState& state = *AfxGetStaticModuleState();
  if (state.instance != nullptr) {
    state.currentApp->ExitInstance();
    AfxWinTerm();
  }
}
