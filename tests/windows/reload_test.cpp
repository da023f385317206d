// What a host's process is left with after it has loaded, used and unloaded the DLL.

#include <gtest/gtest.h>
#include <malloc.h>
#include <orvane/signing.h>

#include <future>
#include <thread>
#include <vector>

#include "tests/support/signing.h"
#include "tests/support/system.h"

namespace {

void Use(void* library) {
  const auto sign = reinterpret_cast<decltype(&signMessage)>(FindExport(library, "signMessage"));
  OutBuffer signature;
  EXPECT_TRUE(sign("AgEB", "m", signature.data()));
  EXPECT_EQ(Thrown([&] { return sign("AgEB", "", signature.data()); }), "Message is empty");
}

// Uses the library on this thread, on one that ends before the unload and on one that ends after.
void LoadUseAndUnload() {
  void* library = OpenModule(ORVANE_LIBRARY);
  ASSERT_NE(library, nullptr);
  Use(library);
  std::promise<void> used;
  std::promise<void> unloaded;
  std::thread lasting([&] {
    Use(library);
    used.set_value();
    unloaded.get_future().wait();
  });
  used.get_future().wait();
  std::thread(Use, library).join();

  // These take the numbers of the handles that the ended thread gave back.
  std::vector<HANDLE> ours(8);
  for (HANDLE& event : ours) {
    event = CreateEventW(nullptr, FALSE, FALSE, nullptr);
  }
  CloseModule(library);
  for (HANDLE event : ours) {
    EXPECT_TRUE(CloseHandle(event)) << "the library closed a handle of its host";
  }
  unloaded.set_value();
  lasting.join();
}

DWORD NextSlot() {
  const DWORD slot = TlsAlloc();
  TlsFree(slot);
  return slot;
}

// Handles are small multiples of four. Wine's GetProcessHandleCount always answers 0.
int OpenHandles() {
  int count = 0;
  for (std::uintptr_t number = 4; number < 4096; number += 4) {
    DWORD flags = 0;
    count += GetHandleInformation(reinterpret_cast<HANDLE>(number), &flags) != FALSE ? 1 : 0;
  }
  return count;
}

long HeapInUse() {
  long bytes = 0;
  for (_HEAPINFO block{}; _heapwalk(&block) == _HEAPOK;) {
    bytes += block._useflag == _USEDENTRY ? static_cast<long>(block._size) : 0;
  }
  return bytes;
}

TEST(Loader, ReloadingLosesNoSlotNoHandleAndLittleMemory) {
  constexpr int kLoads = 10;
  LoadUseAndUnload();  // the first time, the system and this program's runtime take their own
  const DWORD slot = NextSlot();
  const int handles = OpenHandles();
  const long heap = HeapInUse();
  for (int load = 0; load < kLoads; ++load) {
    LoadUseAndUnload();
  }
  EXPECT_EQ(NextSlot(), slot);
  EXPECT_LT(OpenHandles() - handles, kLoads);  // this program's locks make an event when contended
  // A heap may count small blocks by the batch, which so few loads do not even out. The bound still
  // shows a lost reserve for exceptions, which is 73 KB.
  EXPECT_LE((HeapInUse() - heap) / kLoads, 48'000);
}

}  // namespace
