#pragma once

#include <functional>
#include <string>

#include "platform/registry.h"

// Logs the registry calls for as long as it lives. One at a time, and on one thread.
struct RegistryWatch {
  explicit RegistryWatch(HKEY rootKey);
  RegistryWatch(const RegistryWatch&) = delete;
  RegistryWatch& operator=(const RegistryWatch&) = delete;
  ~RegistryWatch();

  HKEY root;

  // Such as "open a 20019; query; fetch; close; close root; ". A fetch is a query with a buffer.
  std::string log;

  // Runs, unlogged, just before a fetch.
  std::function<void()> beforeFetch;
};
