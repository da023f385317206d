// The library that ships, opened at run time by a program that is not linked to it.

#include <gtest/gtest.h>
#include <orvane/signing.h>

#include <thread>

#include "tests/support/signing.h"
#include "tests/support/system.h"

#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/lsan_interface.h>
#endif

namespace {

TEST(Loader, SecondNamesShareTheirTwinsAddresses) {
  void* library = OpenModule(ORVANE_LIBRARY);
  ASSERT_NE(library, nullptr);
  for (const std::string name : {"signMessage", "verifyMessage"}) {
    EXPECT_NE(FindExport(library, name.c_str()), nullptr);
    EXPECT_EQ(FindExport(library, name.c_str()), FindExport(library, (name + "ByFile").c_str()));
  }
  CloseModule(library);
}

TEST(Loader, UsedLibraryUnloadsAndLoadsAgain) {
  const auto loadUseAndUnload = [] {
#ifdef __SANITIZE_ADDRESS__
    // Crypto++ never frees its singletons, and two of 8 bytes each belong to our module.
    const __lsan::ScopedDisabler ignoreLeaks;
#endif
    void* library = OpenModule(ORVANE_LIBRARY);
    ASSERT_NE(library, nullptr);
    const auto sign = reinterpret_cast<decltype(&signMessage)>(FindExport(library, "signMessage"));
    OutBuffer signature;
    EXPECT_TRUE(sign("AgEB", "m", signature.data()));
    EXPECT_EQ(Thrown([&] { return sign("AgEB", "", signature.data()); }), "Message is empty");

    EXPECT_TRUE(IsModuleLoaded(ORVANE_LIBRARY));
    CloseModule(library);
    EXPECT_FALSE(IsModuleLoaded(ORVANE_LIBRARY));
  };
  loadUseAndUnload();
  std::thread(loadUseAndUnload).join();  // a thread that ends after the library is gone
  loadUseAndUnload();
}

}  // namespace
