/*
 * Drives CRegistry against real keys below a scratch key. RegistryWatch logs the calls in their
 * order, so the tests can tell which handles were closed and when. It can also change a value
 * between the query for the size and the fetch of the bytes, and HeapWatch makes the allocation
 * between them fail. The last tests cover the display name of the unnamed value, which
 * constructors load from the resources and which all CRegistry objects share.
 */
#include "registry/registry.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

#include "framework/module_state.h"
#include "registry/default_value_name.h"
#include "tests/support/heap_watch.h"
#include "tests/support/registry_watch.h"
#include "tests/support/scratch_key.h"

namespace {

constexpr const WCHAR* kSubkey = ORVANE_TEXT("a");
constexpr const WCHAR* kName = ORVANE_TEXT("name");

class RegistryAccess : public UnderScratchKey {
 protected:
  // The resource source and the loaded name are global. Left in place, they would let one test
  // find the name that another one loaded.
  ~RegistryAccess() override {
    UseResources(nullptr);
    g_strDefaultValueName = {};
  }

  static void UseResources(HINSTANCE source) { AfxGetStaticModuleState()->resourceSource = source; }

  HKEY subkey = Key("a");
  HKEY root = Key();
  CRegistry registry{root};
  // A failed read that touched nothing still dumps as "11: 09".
  RawValue value{REG_QWORD, {9}};
};

TEST_F(RegistryAccess, ValuesComeBackAsWritten) {
  const struct {
    DWORD type;
    Bytes bytes;
    const char* read;
  } cases[] = {
      {REG_DWORD, {1, 2, 3, 4}, "4: 01 02 03 04"},
      {REG_EXPAND_SZ, {'%', 0, 0, 0}, "2: 25 00 00 00"},
      {42, {1, 2, 3}, "42: 01 02 03"},
      {REG_BINARY, {}, "3: 00"},
  };
  const CString path = Path("x\\y");
  // Writing and reading both close the root here, yet one call before the loop is enough: a
  // predefined root stays usable after it is closed.
  registry.SetRootKey(HKEY_CURRENT_USER);
  for (const auto& [type, bytes, read] : cases) {
    RawValue written(type, bytes);
    EXPECT_TRUE(registry.WriteValue(path.GetString(), kName, written));
    // The empty binary value is stored without bytes; the zero byte that comes back is added on
    // reading.
    EXPECT_EQ(Get(Key("x\\y"), kName), Dump(written));
    EXPECT_TRUE(registry.ReadValue(path.GetString(), kName, value, true));
    EXPECT_EQ(Dump(value), read);
  }
}

TEST_F(RegistryAccess, ReadClosesTheRootOnRequest) {
  Set(subkey, kName, 7);
  const RegistryWatch watch(root);
  EXPECT_TRUE(registry.ReadValue(kSubkey, kName, value, false));
  EXPECT_TRUE(registry.ReadValue(kSubkey, kName, value, true));
  // The query gives the size and the fetch the bytes. The subkey is closed both times, the root
  // only when the last argument asks for it. Access is logged in hex; 20019 is KEY_READ.
  EXPECT_EQ(watch.log,
            "open a 20019; query; fetch; close; "
            "open a 20019; query; fetch; close; close root; ");
}

TEST_F(RegistryAccess, ReadOfSomethingMissingLeavesTheRootAndTheValue) {
  const RegistryWatch watch(root);
  EXPECT_FALSE(registry.ReadValue(ORVANE_TEXT("missing"), kName, value, true));
  EXPECT_FALSE(registry.ReadValue(kSubkey, kName, value, true));
  // The argument asks for the root to be closed, but a read that finds no key or no value leaves
  // it open, so the caller can go on using it.
  EXPECT_EQ(watch.log, "open missing 20019; open a 20019; query; close; ");
  EXPECT_EQ(Dump(value), "11: 09");
}

TEST_F(RegistryAccess, ReadWithoutMemoryClosesTheSubkeyAndLeavesTheValue) {
  Set(subkey, kName, 7);
  const RegistryWatch watch(root);
  HeapWatch heap;
  heap.refuseBlocks = true;
  EXPECT_THROW(static_cast<void>(registry.ReadValue(kSubkey, kName, value, true)),
               CMemoryException);
  // The block is allocated between query and fetch. When that fails, the subkey must still be
  // closed on the way out, and the root stays open.
  EXPECT_EQ(watch.log, "open a 20019; query; close; ");
  EXPECT_EQ(Dump(value), "11: 09");
}

// The query still sees four bytes, so the buffer is larger than what the fetch delivers. The value
// must take its size and type from the fetch, or ff bytes or zeros would trail behind 01 02.
TEST_F(RegistryAccess, ValueThatShrinksDuringTheReadIsNotPadded) {
  for (const Bytes& shrunk : {Bytes{1, 2}, Bytes{}}) {
    Set(subkey, kName, 0xFFFFFFFF);
    RegistryWatch watch(root);
    watch.beforeFetch = [&] { Set(subkey, kName, RawValue(REG_BINARY, shrunk)); };
    EXPECT_TRUE(registry.ReadValue(kSubkey, kName, value, false));
    EXPECT_EQ(Dump(value), shrunk.empty() ? "3: 00" : "3: 01 02");
  }
}

TEST_F(RegistryAccess, ValueThatGrowsDuringTheReadFailsIt) {
  Set(subkey, kName, RawValue(REG_BINARY, {}));
  RegistryWatch watch(root);
  watch.beforeFetch = [&] { Set(subkey, kName, RawValue(REG_BINARY, {1})); };
  EXPECT_FALSE(registry.ReadValue(kSubkey, kName, value, true));
  // Once the fetch has been tried, the root is closed even though the read fails.
  EXPECT_EQ(watch.log, "open a 20019; query; fetch; close; close root; ");
  // The query reported no bytes, so the one that appears later does not fit. By then the old byte
  // is gone, while the old type remains, unlike in a read that finds nothing.
  EXPECT_EQ(Dump(value), "11:");
}

TEST_F(RegistryAccess, WriteClosesTheRootOnceTheSubkeyIsOpen) {
  const CString tooLong = Wide(std::string(20'000, 'n'));
  const struct {
    const WCHAR* subkeyPath;
    const WCHAR* name;
    bool written;
    const char* log;
  } cases[] = {
      {ORVANE_TEXT("\\a"), kName, false, "create \\a 20006; "},
      {kSubkey, tooLong.GetString(), false, "create a 20006; set; close; close root; "},
      {kSubkey, kName, true, "create a 20006; set; close; close root; "},
  };
  for (const auto& [subkeyPath, name, written, log] : cases) {
    // An earlier row may have closed the root, so each row opens a new one, and the watch must
    // know that handle before the registry uses it.
    const RegistryWatch watch(root = Key());
    registry.SetRootKey(root);
    EXPECT_EQ(registry.WriteText(subkeyPath, name, ORVANE_TEXT("")), written);
    // If the subkey cannot be created, the root stays open. After that it is closed even when
    // setting the value fails, as with the name of 20,000 units.
    EXPECT_EQ(watch.log, log);
  }
  EXPECT_EQ(Get(subkey, kName), "1: 00 00");

  // The registry still holds the closed handle, so the next read fails. A new root must be set
  // before further use; SetRootKey returns the old one.
  EXPECT_FALSE(registry.ReadValue(kSubkey, kName, value, false));
  EXPECT_EQ(registry.SetRootKey(nullptr), root);
}

TEST_F(RegistryAccess, KeyPathIsCreatedPrefixByPrefix) {
  const std::string tooLong(300, 'k');
  const struct {
    std::string path;
    bool created;
    std::string log;
  } cases[] = {
      {"x", true, "create x 4; close; "},
      {"x\\y\\z", true, "create x 4; close; create x\\y 4; close; create x\\y\\z 4; close; "},
      {"\\x", false, "create  4; close; create \\x 4; "},
      {tooLong + "\\x", false, "create " + tooLong + " 4; "},
  };
  // Each prefix is created and closed before the next one, with access 4, the right to create
  // subkeys. A leading backslash makes the first prefix empty, which names the root and succeeds;
  // the second fails. The first failure ends the walk, so nothing is tried below the overlong
  // name.
  for (const auto& [path, created, log] : cases) {
    const RegistryWatch watch(root);
    EXPECT_EQ(registry.CreateKeyPath(Wide(path)), created);
    EXPECT_EQ(watch.log, log);
  }
}

TEST_F(RegistryAccess, CopyTakesTheRootKeyAlone) {
  // The using-declarations make members of the base accessible to the test.
  struct Inspected : CRegistry {
    using CRegistry::CRegistry;
    using CRegistry::m_pUserDataA;
    using CRegistry::m_pUserDataB;
  } original(root);
  original.SetUserDataA(&value);
  original.SetUserDataB(&root);
  EXPECT_TRUE(original.m_pUserDataA == &value && original.m_pUserDataB == &root);
  EXPECT_FALSE(original.ReservedCheckA() || original.ReservedCheckB());

  Inspected copy(original);
  EXPECT_TRUE(copy.m_pUserDataA == nullptr && copy.m_pUserDataB == nullptr);
  // SetRootKey returns the previous root, which shows what the copy took over.
  EXPECT_EQ(copy.SetRootKey(nullptr), root);
}

TEST_F(RegistryAccess, DefaultNameAppliesOnceAConstructorFindsIt) {
  Set(subkey, nullptr, 7);
  const auto reads = [&](const WCHAR* name) {
    // A new object for each read, since only a constructor looks for the default name.
    return CRegistry(registry).ReadValue(kSubkey, name, value, false);
  };
  UseResources(SourceWithoutStrings());
  EXPECT_TRUE(reads(nullptr) && reads(ORVANE_TEXT("")));
  // Without a loaded name, "(Default)" is an ordinary name, and no value has it.
  EXPECT_FALSE(reads(ORVANE_TEXT("(Default)")));

  UseResources(SourceWithDefaultName());
  EXPECT_TRUE(reads(ORVANE_TEXT("(dEFAULT)")) && reads(nullptr) && reads(ORVANE_TEXT("")));
  // Letter case is ignored, but the whole name must match, neither shorter nor longer.
  EXPECT_FALSE(reads(ORVANE_TEXT("(Default")) || reads(ORVANE_TEXT("(Default))")));

  UseResources(SourceWithoutStrings());
  // The source no longer has the string, yet the name still applies: once found, it is kept for
  // later objects, and the text lands in the unnamed value.
  EXPECT_TRUE(CRegistry(root).WriteText(kSubkey, ORVANE_TEXT("(DEFAULT)"), ORVANE_TEXT("a")));
  EXPECT_EQ(Get(subkey, nullptr), "1: 61 00 00 00");
}

TEST_F(RegistryAccess, ThreadsMayRaceForTheFirstLoadOfTheDefaultName) {
  constexpr DWORD kThreads = 8;
  UseResources(SourceWithDefaultName());
  // Not a std::latch: MinGW's can miss its wake-up and leave a thread waiting for good.
  std::atomic<DWORD> arrived = 0;
  // Declared after the counter, so the threads are joined before the counter they refer to is
  // destroyed.
  std::vector<std::jthread> threads;
  threads.reserve(kThreads);
  for (DWORD i = 0; i < kThreads; ++i) {
    threads.emplace_back([&arrived, i, path = Path(std::to_string(i))] {
      ++arrived;
      // No thread goes on until all have arrived, which brings their first constructors close
      // together.
      while (arrived < kThreads) {
        std::this_thread::yield();
      }
      for (DWORD round = 0; round < 50; ++round) {
        // A round is below 50, so i * 100 + round is different for each write, and a value from
        // another thread or round would be noticed.
        CRegVal written(i * 100 + round);
        CRegVal read;
        EXPECT_FALSE(ReadRegistryValue(path.GetString(), kName, read, HKEY_CURRENT_USER, false));
        CRegistry own(HKEY_CURRENT_USER);
        EXPECT_TRUE(own.WriteValue(path.GetString(), ORVANE_TEXT("(Default)"), written));
        // Written under the display name and read as the unnamed value, so the two agree only if
        // this object knows the name.
        EXPECT_TRUE(own.ReadValue(path.GetString(), nullptr, read, false));
        EXPECT_EQ(Dump(read), Dump(written));
      }
    });
  }
}

}  // namespace
