// The application and the framework from the inside. The real loader drives them in lifetime/.

#include "module/orvane_app.h"

#include <gtest/gtest.h>

#include <thread>

#include "framework/lifetime.h"
#include "framework/module_state.h"
#include "tests/support/system.h"
#include "tests/support/values.h"

namespace {

// An entry without a handler in first place means that the application's own table ends at once,
// so a lookup goes on to the map of CWinApp.
TEST(Application, IsRegisteredAndLeavesEveryMessageToItsBase) {
  EXPECT_EQ(AfxGetStaticModuleState()->currentApp, &theApp);
  EXPECT_EQ(AfxGetStaticModuleState()->currentThread, &theApp);
  EXPECT_EQ(theApp.m_pszAppName, nullptr);

  const MessageMap* map = static_cast<const CCmdTarget&>(theApp).GetMessageMap();
  EXPECT_EQ(map->entries[0].handler, nullptr);
  EXPECT_EQ(map->getBaseMap(), CWinApp::GetThisMessageMap());
}

// DetachModule runs while the switch still holds, so the final null comes from the detached state
// itself and not from a change of state.
TEST(Application, ModuleIsItsOwnResourceSourceWhileAttached) {
  const ModuleStateSwitch toThisModule(AfxGetStaticModuleState());
  EXPECT_TRUE(AttachModule(SourceWithoutStrings()));
  EXPECT_EQ(AfxFindStringResourceHandle(1), SourceWithoutStrings());
  DetachModule();
  EXPECT_EQ(AfxFindStringResourceHandle(1), nullptr);
}

// The thread starts while inner is current and still finds nothing, so the current state belongs
// to a thread. After the block outer must be back: the switch restores what it found and not a
// default.
TEST(ModuleState, SwitchHoldsForItsScopeAndThread) {
  const ModuleState outer = {.resourceSource = SourceWithoutStrings()};
  const ModuleState inner = {.resourceSource = SourceWithDefaultName()};
  const ModuleStateSwitch toOuter(&outer);
  {
    const ModuleStateSwitch toInner(&inner);
    EXPECT_EQ(AfxFindStringResourceHandle(1), inner.resourceSource);
    std::thread([] { EXPECT_EQ(AfxFindStringResourceHandle(1), nullptr); }).join();
  }
  EXPECT_EQ(AfxFindStringResourceHandle(1), outer.resourceSource);
}

// The source holds 29093 alone. Loading 29092 must keep "old", so the target may not be cleared
// before the string is found.
TEST(ModuleState, MissingStringLeavesTheTextAlone) {
  CString text = Wide("old");
  LoadStringResource(SourceWithDefaultName(), 29092, text);
  EXPECT_EQ(Narrow(text), "old");
  LoadStringResource(SourceWithDefaultName(), 29093, text);
  EXPECT_EQ(Narrow(text), "(Default)");
}

}  // namespace
