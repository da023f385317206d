// String resources, and the satellite modules that translate them.
#pragma once

#include "platform/system.h"

#ifndef _WIN32

#include <span>

// What an HINSTANCE points to where modules have no resource section.
struct ResourceModule {
  struct String {
    UINT id;
    orvane::WideView text;
  };
  std::span<const String> strings;
};

#endif

namespace platform {

// The string, which stays the module's. Empty if the module has none of that number.
orvane::WideView FindStringResource(HINSTANCE module, UINT id);

// Opens the module's satellite for the user's language, or returns null; always null on Linux.
//
// On Windows it lies beside the module and adds the system's three-letter name of the language to
// the module's, as in Orvane50DEU.dll. The user's regional variant is tried first, then the
// language's main one. It is mapped as data: none of its code runs.
HINSTANCE OpenSatellite(HINSTANCE module);

void CloseSatellite(HINSTANCE satellite);

}  // namespace platform
