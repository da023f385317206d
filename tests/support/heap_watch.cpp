#include "tests/support/heap_watch.h"

#include "intercept.h"
#include "platform/heap.h"

namespace {
HeapWatch* g_watch = nullptr;
}

HeapWatch::HeapWatch() { g_watch = this; }
HeapWatch::~HeapWatch() { g_watch = nullptr; }

INTERCEPT(HANDLE, HeapCreate, (DWORD options, SIZE_T initialSize, SIZE_T maximumSize)) {
  if (g_watch != nullptr) {
    if (g_watch->refuseHeaps) {
      return nullptr;
    }
    ++g_watch->heaps;
  }
  return REAL(HeapCreate)(options, initialSize, maximumSize);
}

INTERCEPT(void*, HeapAlloc, (HANDLE heap, DWORD options, SIZE_T size)) {
  if (g_watch != nullptr) {
    if (g_watch->refuseBlocks) {
      return nullptr;
    }
    ++g_watch->blocks;
  }
  return REAL(HeapAlloc)(heap, options, size);
}

INTERCEPT(BOOL, HeapFree, (HANDLE heap, DWORD options, void* block)) {
  const BOOL freed = REAL(HeapFree)(heap, options, block);
  if (g_watch != nullptr && freed != FALSE) {
    --g_watch->blocks;
  }
  return freed;
}

INTERCEPT(BOOL, HeapDestroy, (HANDLE heap)) {
  if (g_watch != nullptr) {
    --g_watch->heaps;
  }
  return REAL(HeapDestroy)(heap);
}
