/*
 * Registers the application object in the module's static state while it lives, and makes a
 * satellite the resource source between InitInstance and ExitInstance. The state's instance has to
 * be set before InitInstance, which opens the satellite from it. The message maps form a chain of
 * function pointers that ends at the null in CCmdTarget's map.
 */
#include "framework/application.h"

#include <utility>

#include "framework/module_state.h"
#include "platform/resources.h"

const MessageMap* CCmdTarget::GetThisMessageMap() {
  static constexpr MessageMap kMap = {nullptr, kNoMessageHandlers};
  return &kMap;
}

const MessageMap* CCmdTarget::GetMessageMap() const { return GetThisMessageMap(); }

CWinApp::CWinApp(const WCHAR* appName) : m_pszAppName(appName) {
  ModuleState& state = *AfxGetStaticModuleState();
  state.currentApp = this;
  state.currentThread = this;
}

CWinApp::~CWinApp() {
  ModuleState& state = *AfxGetStaticModuleState();
  state.currentApp = nullptr;
  state.currentThread = nullptr;
}

const MessageMap* CWinApp::GetThisMessageMap() {
  static constexpr MessageMap kMap = {&CWinThread::GetThisMessageMap, kNoMessageHandlers};
  return &kMap;
}

const MessageMap* CWinApp::GetMessageMap() const { return GetThisMessageMap(); }

BOOL CWinApp::InitInstance() {
  ModuleState& state = *AfxGetStaticModuleState();
  m_hSatellite = platform::OpenSatellite(state.instance);
  if (m_hSatellite != nullptr) {
    state.resourceSource = m_hSatellite;
  }
  return TRUE;
}

int CWinApp::ExitInstance() {
  // The source goes back to the module before the satellite closes, so it never names a closed
  // one. The exchange clears the handle, so a second call does nothing.
  if (m_hSatellite != nullptr) {
    ModuleState& state = *AfxGetStaticModuleState();
    state.resourceSource = state.instance;
    platform::CloseSatellite(std::exchange(m_hSatellite, nullptr));
  }
  return 0;
}
