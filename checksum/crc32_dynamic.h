#pragma once

#include <memory>

#include "platform/system.h"

// The standard CRC-32 (IEEE 802.3), from a table that each object builds on request.
//
// A checksum allocates nothing and starts afresh, whatever `crc` holds. It returns 0 with the
// result in `crc`, or an error with 0 there: ERROR_CRC without a table, and otherwise
// ERROR_INVALID_PARAMETER for a null pointer that it would have to read.
//
// Threads may share an object as long as none builds or releases the table.
class CCrc32Dynamic {
 public:
  // Without a table.
  CCrc32Dynamic() = default;
  virtual ~CCrc32Dynamic() = default;

  // Releases the old table first, so CMemoryException leaves the object without one.
  void BuildTable();
  void ReleaseTable();

  // Takes only the low byte of each unit before the NUL. Stored checksums rely on that.
  [[nodiscard]] DWORD ChecksumText(const WCHAR* text, DWORD& crc) const;

  [[nodiscard]] DWORD ChecksumBuffer(const BYTE* data, DWORD length, DWORD& crc) const;

 private:
  std::unique_ptr<DWORD[]> m_pdwCrc32Table;
};
