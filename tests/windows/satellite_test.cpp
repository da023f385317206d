// A module that is really loaded, with a satellite in one place or another. Its user speaks
// Austrian German (see registry_door.cpp), so the satellite is DEA, or else DEU.

#include <gtest/gtest.h>

#include <filesystem>

#include "tests/support/scratch_folder.h"
#include "tests/support/scratch_key.h"

namespace {

namespace fs = std::filesystem;

class Satellite : public UnderScratchKey {
 protected:
  Satellite() {
    fs::create_directory("lib");
    fs::copy_file(ORVANE_DOOR, "lib/Orvane50.dll");
  }

  // Loads the module, writes a value named "(default)" through it, and unloads it again. Tells
  // whether that went to the key's default value.
  bool NameAddressesTheDefaultValue() {
    const std::string subkey = std::to_string(++m_round);
    void* module = OpenModule(fs::absolute("lib\\Orvane50.dll").string().c_str());
    using Write = bool (*)(const WCHAR*, const WCHAR*, const WCHAR*);
    const auto write = reinterpret_cast<Write>(FindExport(module, "writeUserText"));
    EXPECT_TRUE(write(Path(subkey).GetString(), L"(default)", L"a"));
    CloseModule(module);
    return Get(Key(subkey), nullptr) == "1: 61 00 00 00";
  }

 private:
  ScratchFolder m_folder;
  int m_round = 0;
};

TEST_F(Satellite, SuppliesTheDefaultNameAndIsReleased) {
  for (const char* name : {"lib/Orvane50DEA.dll", "lib/Orvane50DEU.dll"}) {
    fs::copy_file(ORVANE_SATELLITE, name);
    EXPECT_TRUE(NameAddressesTheDefaultValue()) << name;
    EXPECT_TRUE(DeleteFileA(name)) << name << " is still mapped";
  }
}

TEST_F(Satellite, OfAnotherLanguageOrPlaceIsIgnored) {
  fs::copy_file(ORVANE_SATELLITE, "lib/Orvane50FRA.dll");
  fs::copy_file(ORVANE_SATELLITE, "Orvane50DEA.dll");  // the current directory is searched for DLLs
  EXPECT_FALSE(NameAddressesTheDefaultValue());
}

}  // namespace
