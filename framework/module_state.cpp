/*
 * Holds one state for the module and, for each thread, a pointer to its current state.
 * ModuleStateSwitch sets that pointer for a scope, and the search for a string's resource source
 * goes through it.
 */
#include "framework/module_state.h"

#include <utility>

#include "platform/resources.h"

namespace {

constinit ModuleState g_moduleState;

// A plain pointer on purpose: a thread-local destructor would keep the module from unloading.
constinit thread_local const ModuleState* t_currentState = nullptr;

}  // namespace

ModuleState* AfxGetStaticModuleState() { return &g_moduleState; }

ModuleStateSwitch::ModuleStateSwitch(const ModuleState* state)
    : m_previous(std::exchange(t_currentState, state)) {}

// Putting back the saved pointer instead of null lets switches nest, provided they end in reverse
// order.
ModuleStateSwitch::~ModuleStateSwitch() { t_currentState = m_previous; }

HINSTANCE AfxFindStringResourceHandle(UINT /*id*/) {
  return t_currentState != nullptr ? t_currentState->resourceSource : nullptr;
}

void LoadStringResource(HINSTANCE source, UINT id, CString& text) {
  if (const orvane::WideView found = platform::FindStringResource(source, id); !found.empty()) {
    text.SetString(found.data(), std::ssize(found));
  }
}
