// What the loader's entry calls.
#pragma once

#include "platform/system.h"

// Starts the registered application, once all static objects are built. If that fails, it has been
// shut down again by the time false is returned.
bool AttachModule(HINSTANCE instance) noexcept;

// Shuts the application down, before any static object ends. Does nothing unless the module is
// attached: Windows asks for this after a failed attach too.
void DetachModule() noexcept;
