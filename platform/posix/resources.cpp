#include "platform/resources.h"

#include <algorithm>

namespace platform {

orvane::WideView FindStringResource(HINSTANCE module, UINT id) {
  const auto found = std::ranges::find(module->strings, id, &ResourceModule::String::id);
  return found != module->strings.end() ? found->text : orvane::WideView();
}

HINSTANCE OpenSatellite(HINSTANCE /*module*/) { return nullptr; }

void CloseSatellite(HINSTANCE /*satellite*/) {}

}  // namespace platform
