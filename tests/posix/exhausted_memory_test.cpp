// The signing functions of the library that ships, in a host whose memory runs out.

#include <gtest/gtest.h>
#include <orvane/signing.h>

#include <cstdlib>
#include <functional>
#include <new>
#include <utility>

#include "tests/support/scratch_folder.h"
#include "tests/support/signing.h"

namespace {

// How many more allocations succeed before one fails; negative if none is to fail.
long g_untilFailure = -1;

// Runs the call again and again, failing its first allocation, then its second, and so on. Gives
// the number of allocations in the first run that met no failure.
long FailEachAllocation(const std::function<bool()>& call) {
  for (long allowed = 0;; ++allowed) {
    g_untilFailure = allowed;
    try {
      const bool succeeded = call();
      const bool metNoFailure = std::exchange(g_untilFailure, -1) >= 0;
      EXPECT_TRUE(succeeded) << "with allocation " << allowed << " failing";
      if (metNoFailure) {
        return allowed;
      }
    } catch (const std::bad_alloc&) {
      continue;  // as promised; any other exception fails the test
    }
  }
}

TEST(ExhaustedMemory, ReachesTheHostAsBadAlloc) {
  const ScratchFolder folder;
  const KnownAnswer& known = kKnownAnswers[1];
  OutBuffer first;
  OutBuffer second;
  const std::function<bool()> calls[] = {
      [&] { return signMessage(known.privateKey, known.message, first.data()); },
      [&] { return verifyMessage(known.publicKey, known.message, known.signature); },
      [&] { return generateKeyPair(first.data(), second.data()); },
      [&] { return generateAndSaveKeyPair("private.key", "public.key"); },
  };
  for (const auto& call : calls) {
    EXPECT_GT(FailEachAllocation(call), 0);
  }
}

}  // namespace

// Crypto++ loses a few bytes when an encoder's constructor fails. Any other leak counts.
// The sanitizer's library looks this function up, so it must not be hidden.
extern "C" [[gnu::visibility("default")]] const char* __lsan_default_suppressions() {
  return "leak:ProxyFilter::ProxyFilter";
}

// Not inlined, or the compiler takes malloc and free for the wrong partners of new and delete.
// Both forms of new are replaced, since the same delete frees the blocks of either.
[[gnu::noinline]] void* operator new(std::size_t size, const std::nothrow_t& /*tag*/) noexcept {
  return g_untilFailure-- == 0 ? nullptr : std::malloc(size);
}

void* operator new(std::size_t size) {
  void* block = operator new(size, std::nothrow);
  if (block == nullptr) {
    throw std::bad_alloc();
  }
  return block;
}

[[gnu::noinline]] void operator delete(void* block) noexcept { std::free(block); }
void operator delete(void* block, std::size_t /*size*/) noexcept { operator delete(block); }
