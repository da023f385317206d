// What the framework knows about the module, and the resources it finds through that.
#pragma once

#include <orvane/wide_string.h>

#include "platform/system.h"

class CWinApp;
class CWinThread;

// Only loading and unloading write it, so threads read it without a lock.
struct ModuleState {
  CWinApp* currentApp = nullptr;
  CWinThread* currentThread = nullptr;
  HINSTANCE instance = nullptr;        // null unless the module is attached
  HINSTANCE resourceSource = nullptr;  // the module itself, or its satellite
};

// This module's state. It is there before the first static object and after the last.
ModuleState* AfxGetStaticModuleState();

// Makes a state the calling thread's current one, and restores the previous one when it ends.
// Outside every switch a thread is the host's, and has no state.
class ModuleStateSwitch {
 public:
  explicit ModuleStateSwitch(const ModuleState* state);
  ModuleStateSwitch(const ModuleStateSwitch&) = delete;
  ModuleStateSwitch& operator=(const ModuleStateSwitch&) = delete;
  ~ModuleStateSwitch();

 private:
  const ModuleState* m_previous;
};

// Where the current state looks for the string; null if it has no resource source.
HINSTANCE AfxFindStringResourceHandle(UINT id);

// Loads the string into `text`, which stays as it is if the source lacks that number.
void LoadStringResource(HINSTANCE source, UINT id, CString& text);
