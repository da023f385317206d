// What values and signing calls cost in memory.

#include <malloc.h>
#include <orvane/reg_val.h>
#include <orvane/signing.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <vector>

namespace {

// The bytes that operator new has handed out and not got back, and the most there have been.
long g_live = 0;
long g_peak = 0;

// The usable size can exceed the request. Both new and delete count by it, so a block's two
// entries cancel exactly.
long SizeOf(void* block) { return static_cast<long>(malloc_usable_size(block)); }

// Returns how far the heap rose above its starting level while the work ran. The peak is first
// pulled down to the live count, or an earlier, higher one would hide this one. Calls must not
// nest, since an inner one would reset the outer one's peak.
template <typename Work>
long PeakOf(Work work) {
  const long before = g_peak = g_live;
  work();
  return g_peak - before;
}

double SizeOf(const CString& text) { return static_cast<double>(text.GetLength()) * sizeof(WCHAR); }

void ReportPeaks(const char* name, CRegVal& value, const CString& source) {
  CString form;
  const long formatting = PeakOf([&] { form = value.GetFormattedValue(true, true); });
  // The parsed value dies inside the lambda, but the peak still includes it.
  const long parsing = PeakOf([&] { const CRegVal parsed(source.GetString(), value.GetType()); });
  std::printf("Formatting %s peaks at %.2f times the text, parsing at %.2f (limit 4)\n", name,
              static_cast<double>(formatting) / SizeOf(form),
              static_cast<double>(parsing) / SizeOf(source));
}

// The first number in statm is the whole virtual size in pages, not just the resident part.
long ProcessSize() {
  long pages = 0;
  std::ifstream("/proc/self/statm") >> pages;
  return pages * sysconf(_SC_PAGESIZE);
}

// Takes two measures because g_live sees only what passes through operator new, while the process
// size also reflects memory obtained in other ways.
template <typename Work>
void ReportGrowth(const char* name, Work work) {
  work();  // the first call builds what Crypto++ keeps for good
  const long liveBefore = g_live;
  const long sizeBefore = ProcessSize();
  for (int i = 0; i < 100'000; ++i) {
    work();
  }
  const long kept = g_live - liveBefore;
  std::printf("100,000 %s keep %ld bytes and grow the process by %ld (limit 0)\n", name, kept,
              ProcessSize() - sizeBefore);
}

}  // namespace

// Not inlined, or the compiler takes malloc and free for the wrong partners of new and delete.
[[gnu::noinline]] void* operator new(std::size_t size) {
  void* block = std::malloc(size);
  if (block == nullptr) {
    throw std::bad_alloc();
  }
  // The live count rises while the arguments are evaluated, so the comparison already includes
  // this block: 24 bytes on top of 100 live ones lift a peak of 110 to 124.
  g_peak = std::max(g_peak, g_live += SizeOf(block));
  return block;
}

[[gnu::noinline]] void operator delete(void* block) noexcept {
  // The size has to be read before the block is freed. It is 0 for null, so deleting null changes
  // nothing.
  g_live -= SizeOf(block);
  std::free(block);
}

void operator delete(void* block, std::size_t /*size*/) noexcept { operator delete(block); }

int main() {
  std::vector<BYTE> bytes(1 << 20, 0xA5);
  for (const DWORD size : {4U, 1000U, 100'000U}) {
    const long cost = PeakOf([&] { const CRegVal value(bytes.data(), size); });
    std::printf("A value of %u bytes takes %ld more from the heap\n", size, cost - size);
  }

  CRegVal binary(bytes.data(), static_cast<DWORD>(bytes.size()));
  ReportPeaks("bytes", binary, binary.GetFormattedValue(true, true));
  CString units;
  std::fill_n(units.GetBuffer(1 << 20), 1 << 20, 'a');
  CRegVal text(units.GetString());
  ReportPeaks("text", text, units);
  for (orvane::Index i = 1; i < units.GetLength(); i += 2) {
    units.GetBuffer()[i] = 0;
  }
  // The zeros have cut the text into one-letter strings: "aaaa" has become a, NUL, a, NUL.
  CRegVal list(units.GetString(), REG_MULTI_SZ);
  ReportPeaks("a list of letters", list, units);

  ReportGrowth("value lifetimes", [&] { const CRegVal small(bytes.data(), 100); });
  char signature[17];
  ReportGrowth("signing calls", [&] { signMessage("AgYA5fTI88o=", "message", signature); });
}
