#pragma once

// Watches the private heaps for as long as it lives, and can make them fail. One at a time.
struct HeapWatch {
  HeapWatch();
  HeapWatch(const HeapWatch&) = delete;
  HeapWatch& operator=(const HeapWatch&) = delete;
  ~HeapWatch();

  bool refuseHeaps = false;
  bool refuseBlocks = false;

  // Made and not yet released.
  int heaps = 0;
  int blocks = 0;
};
