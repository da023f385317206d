#include "platform/heap.h"

#include <forward_list>
#include <new>
#include <vector>

namespace {

using Block = std::vector<BYTE>;

// A list will do: no heap holds more than an old block and its successor.
using Heap = std::forward_list<Block>;

}  // namespace

HANDLE HeapCreate(DWORD /*options*/, SIZE_T /*initialSize*/, SIZE_T /*maximumSize*/) {
  return new (std::nothrow) Heap;
}

void* HeapAlloc(HANDLE heap, DWORD /*options*/, SIZE_T size) {
  try {
    return static_cast<Heap*>(heap)->emplace_front(size).data();
  } catch (const std::bad_alloc&) {
    return nullptr;
  }
}

BOOL HeapFree(HANDLE heap, DWORD /*options*/, void* block) {
  const auto isTheBlock = [block](const Block& candidate) { return candidate.data() == block; };
  return static_cast<Heap*>(heap)->remove_if(isTheBlock) > 0 ? TRUE : FALSE;
}

BOOL HeapDestroy(HANDLE heap) {
  delete static_cast<Heap*>(heap);
  return TRUE;
}
