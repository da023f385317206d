// Gives back, at the unload, what the compiler's runtime took from the host's process.
//
// That runtime is linked into the module, but counts on living as long as the process: it keeps a
// thread-local slot, some handles and a reserve of memory for exceptions. A process has about a
// thousand slots, and the runtime aborts when none is left. So the linker routes the calls that
// take and return such things through this file, which frees whatever is still out at the end.

#include <array>
#include <atomic>

#include "platform/system.h"
#include "platform/windows/intercept.h"

// No header declares these.
extern "C" BOOL WINAPI DllMainCRTStartup(HINSTANCE instance, DWORD reason, void* reserved);
namespace __gnu_cxx {
// Frees the reserve for exceptions.
void __freeres() noexcept;  // NOLINT(misc-use-internal-linkage): the runtime defines it
}  // namespace __gnu_cxx

namespace {

// What has been taken and not returned. It is in use before the static objects are built and after
// they are gone, on any thread, so it neither allocates nor locks. An item of zero is not kept, nor
// one that finds no room; the latter is merely never freed.
template <typename Item, std::size_t kRoom>
class Ledger {
 public:
  void Add(Item item) { Replace(Item(), item); }
  void Remove(Item item) { Replace(item, Item()); }

  template <typename Free>
  void FreeAll(Free free) {
    for (std::atomic<Item>& entry : m_entries) {
      if (const Item item = entry.exchange(Item())) {
        free(item);
      }
    }
  }

 private:
  void Replace(Item from, Item to) {
    for (std::atomic<Item>& entry : m_entries) {
      if (Item seen = entry; seen == from && entry.compare_exchange_strong(seen, to)) {
        return;
      }
    }
  }

  std::array<std::atomic<Item>, kRoom> m_entries{};
};

constinit Ledger<DWORD, 8> g_slots;        // each index plus one, since 0 is an index too
constinit Ledger<HANDLE, 2048> g_handles;  // two for each living thread that has called us

HANDLE Noted(HANDLE handle) {
  g_handles.Add(handle);
  return handle;
}

}  // namespace

INTERCEPT(DWORD, TlsAlloc, ()) {
  const DWORD slot = REAL(TlsAlloc)();
  if (slot != TLS_OUT_OF_INDEXES) {
    g_slots.Add(slot + 1);
  }
  return slot;
}

// What the runtime returns by itself is struck out first: the next moment it may be the host's.
INTERCEPT(BOOL, TlsFree, (DWORD slot)) {
  g_slots.Remove(slot + 1);
  return REAL(TlsFree)(slot);
}

INTERCEPT(BOOL, CloseHandle, (HANDLE handle)) {
  g_handles.Remove(handle);
  return REAL(CloseHandle)(handle);
}

INTERCEPT(HANDLE, CreateEventA,
          (LPSECURITY_ATTRIBUTES access, BOOL manual, BOOL set, LPCSTR name)) {
  return Noted(REAL(CreateEventA)(access, manual, set, name));
}

INTERCEPT(HANDLE, CreateSemaphoreA,
          (LPSECURITY_ATTRIBUTES access, LONG count, LONG limit, LPCSTR name)) {
  return Noted(REAL(CreateSemaphoreA)(access, count, limit, name));
}

INTERCEPT(BOOL, DuplicateHandle,
          (HANDLE from, HANDLE original, HANDLE to, HANDLE* copy, DWORD access, BOOL inherit,
           DWORD options)) {
  const BOOL done = REAL(DuplicateHandle)(from, original, to, copy, access, inherit, options);
  if (done != FALSE) {
    g_handles.Add(*copy);
  }
  return done;
}

// The module's entry point, around the runtime's own. An exit handler would come too early: the
// runtime has some of its own that run later, and may still use the slot.
extern "C" BOOL WINAPI OrvaneEntry(HINSTANCE instance, DWORD reason, void* reserved) {
  const BOOL result = DllMainCRTStartup(instance, reason, reserved);
  // When the whole process ends, nothing is freed: other modules may yet call us.
  const bool processEnds = reserved != nullptr;
  if (reason == DLL_PROCESS_DETACH && !processEnds) {
    __gnu_cxx::__freeres();
    g_handles.FreeAll(REAL(CloseHandle));
    g_slots.FreeAll([](DWORD slotPlusOne) { REAL(TlsFree)(slotPlusOne - 1); });
  }
  return result;
}
