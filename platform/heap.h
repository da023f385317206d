// Private heaps: the system's on Windows, our own elsewhere.
#pragma once

#include "platform/system.h"

#ifndef _WIN32

inline constexpr DWORD HEAP_ZERO_MEMORY = 0x8;

// A heap always grows as needed and always gives zeroed blocks, so options and limits change
// nothing. It takes no lock: like its owner, it serves one thread at a time.
extern "C" {

// Both return null if memory runs out.
HANDLE HeapCreate(DWORD options, SIZE_T initialSize, SIZE_T maximumSize);
void* HeapAlloc(HANDLE heap, DWORD options, SIZE_T size);

BOOL HeapFree(HANDLE heap, DWORD options, void* block);

// Also releases the blocks that are left.
BOOL HeapDestroy(HANDLE heap);
}

#endif
