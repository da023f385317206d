// Has the module from start to end, by being linked to it.

#include <orvane/signing.h>

#include "tests/lifetime/report.h"

int main() { Report(memdump() ? "main-ends" : "wrong-result"); }
