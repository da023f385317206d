// Opens the module named first, lets a thread come and go, and closes the module again if the
// second argument is "close".

#include <string_view>
#include <thread>

#include "tests/lifetime/report.h"
#include "tests/support/system.h"

int main(int argc, char** argv) {
  void* module = OpenModule(argv[1]);
  Report(module != nullptr ? "opened" : "refused");
  std::thread([] {}).join();
  if (argc > 2 && std::string_view(argv[2]) == "close") {
    CloseModule(module);
    Report(IsModuleLoaded(argv[1]) ? "still-loaded" : "closed");
  }
  Report("main-ends");
}
