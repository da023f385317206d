/*
 * Builds a 256-entry table for each object on demand and runs text units or bytes through it. Both
 * public checksums work out whether their input is readable and leave the rest to one template.
 * That checks the table first, so a missing table decides the error even if the input is null too.
 * BuildTable has to come before a checksum, and again after ReleaseTable.
 */
#include "checksum/crc32_dynamic.h"

#include <span>

namespace {

constexpr DWORD kTableSize = 256;
constexpr DWORD kReflectedPolynomial = 0xEDB88320;

// Feeds the low byte of each element. `readable` is false for a null pointer that stands for input.
template <typename Element>
DWORD Checksum(const DWORD* table, bool readable, const Element* input, std::size_t count,
               DWORD& crc) {
  if (table == nullptr) {
    crc = 0;
    return ERROR_CRC;
  }
  if (!readable) {
    crc = 0;
    return ERROR_INVALID_PARAMETER;
  }
  DWORD remainder = 0xFFFFFFFF;
  for (const Element element : std::span(input, count)) {
    // The mask comes after the XOR, so a unit's high byte drops out: 0x0141 picks the same entry
    // as 0x41.
    remainder = (remainder >> 8) ^ table[(remainder ^ element) & 0xFF];
  }
  crc = ~remainder;
  return ERROR_SUCCESS;
}

}  // namespace

void CCrc32Dynamic::BuildTable() {
  ReleaseTable();
  m_pdwCrc32Table = std::make_unique<DWORD[]>(kTableSize);
  for (DWORD i = 0; i < kTableSize; ++i) {
    DWORD entry = i;
    for (int bit = 0; bit < 8; ++bit) {
      entry = (entry >> 1) ^ ((entry & 1) != 0 ? kReflectedPolynomial : 0);
    }
    m_pdwCrc32Table[i] = entry;
  }
}

void CCrc32Dynamic::ReleaseTable() { m_pdwCrc32Table.reset(); }

DWORD CCrc32Dynamic::ChecksumText(const WCHAR* text, DWORD& crc) const {
  return Checksum(m_pdwCrc32Table.get(), text != nullptr, text, orvane::ViewOf(text).size(), crc);
}

DWORD CCrc32Dynamic::ChecksumBuffer(const BYTE* data, DWORD length, DWORD& crc) const {
  // A null pointer is accepted with length 0; the loop then does not run and the result is 0.
  return Checksum(m_pdwCrc32Table.get(), data != nullptr || length == 0, data, length, crc);
}
