#include "module/orvane_app.h"

#include <cstddef>
#include <cstdlib>
#include <memory>
#include <new>

COrvaneApp::COrvaneApp() : CWinApp(nullptr) {}

COrvaneApp::~COrvaneApp() = default;

const MessageMap* COrvaneApp::GetThisMessageMap() {
  static constexpr MessageMap kMap = {&CWinApp::GetThisMessageMap, kNoMessageHandlers};
  return &kMap;
}

const MessageMap* COrvaneApp::GetMessageMap() const { return GetThisMessageMap(); }

BOOL COrvaneApp::InitInstance() { return CWinApp::InitInstance(); }

int COrvaneApp::ExitInstance() { return CWinApp::ExitInstance(); }

namespace {

void DestroyTheApp() { std::destroy_at(&theApp); }

COrvaneApp& ConstructTheApp() {
  alignas(COrvaneApp) static std::byte storage[sizeof(COrvaneApp)];
  auto* app = new (storage) COrvaneApp;
  std::atexit(DestroyTheApp);  // the module's own exit list, which runs when it is unloaded
  return *app;
}

}  // namespace

COrvaneApp& theApp = ConstructTheApp();
