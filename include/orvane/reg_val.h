// Registry values and their text forms. Needs C++17, and the toolchain that built the library.
#pragma once

#include <orvane/arrays.h>
#include <orvane/exceptions.h>
#include <orvane/export.h>
#include <orvane/types.h>
#include <orvane/wide_string.h>

// One registry value: a type code, and the bytes just as the registry stores them.
//
// The two are independent. The getters go by the code alone, in these groups:
//   text     REG_SZ, REG_EXPAND_SZ, REG_LINK
//   bytes    REG_BINARY, REG_RESOURCE_LIST, REG_FULL_RESOURCE_DESCRIPTOR
//   number   REG_DWORD, REG_DWORD_BIG_ENDIAN
//   list     REG_MULTI_SZ
// Other codes have raw data only. Whatever the bytes are, no member reads outside them.
//
// Constructors, setters and assignments throw CMemoryException if memory runs out or the size
// does not fit 32 bits, and CInvalidArgException for a null pointer that they would have to read.
// The value is then unchanged. Their source may lie in the value's own bytes. Setting zero bytes,
// or assigning a value that has none, stores one zero byte.
//
// Objects share nothing. One object on several threads needs the caller's lock.
class ORVANE_API CRegVal {
 public:
  // REG_NONE, without bytes.
  CRegVal();

  // As the setters with the same arguments. A text becomes a REG_SZ.
  CRegVal(DWORD number);
  CRegVal(const WCHAR* text);
  CRegVal(BYTE* bytes, DWORD count);
  CRegVal(const CStringArray& texts);

  // Reads a text as the given type. A null text is the empty one. Within a group the value ends
  // with the first type, whichever was given.
  //   text     Stored as it is, quotes included. Call GetUnformattedValue first to drop them.
  //   bytes    The prefix, colons, commas and line continuations are dropped, and the rest is read
  //            strictly in pairs: "1,2,3" is 12 03. A pair that does not read is skipped.
  //   number   Decimal, behind optional white space and a sign; 0 without digits. Limited to
  //            -2147483648 .. 4294967295, a negative number giving its two's complement.
  //   list     Not the joined text form, but NUL-terminated texts up to an empty one.
  // For another type, or a byte list in which no pair reads, the value keeps the given type and
  // has no bytes.
  CRegVal(const WCHAR* text, DWORD type);

  CRegVal(const CRegVal&) = delete;
  ~CRegVal();

  // Copies the type and the bytes.
  CRegVal& operator=(CRegVal& source);

  // As the constructors with the same argument.
  CRegVal& operator=(DWORD number);
  CRegVal& operator=(const WCHAR* text);
  CRegVal& operator=(const CStringArray& texts);

  // Takes any code, and leaves the bytes alone.
  void SetType(DWORD type);
  [[nodiscard]] DWORD GetType() const;

  // In bytes. 0 exactly when the raw data is null.
  [[nodiscard]] DWORD GetSize() const;

  // The bytes, which may be written. They stay the value's, until it is next set or destroyed.
  BYTE* GetRawData();
  [[nodiscard]] BYTE* GetRawData() const;

  // The getters return false, with their output untouched, for a type outside their group.

  // Number: the first four bytes, least significant first, even for REG_DWORD_BIG_ENDIAN. False
  // if there are fewer.
  [[nodiscard]] bool GetValue(DWORD& number) const;

  // Text or list: the raw data as units. It may be null, and bytes that no text setter stored may
  // lack a terminator.
  [[nodiscard]] bool GetValue(const WCHAR*& text) const;

  // Bytes: copied to where the pointer points. False unless count is exactly the size. A value
  // without bytes gives true, whatever its type and the count.
  [[nodiscard]] bool GetValue(BYTE*& bytes, DWORD count) const;

  // Text: up to the first NUL or the last whole unit. Nothing is expanded.
  [[nodiscard]] bool GetValue(CString& text) const;

  // List: replaces the array's elements with the texts before the first empty one.
  [[nodiscard]] bool GetValue(CStringArray& texts) const;

  // REG_DWORD.
  void SetValue(DWORD number);

  // REG_EXPAND_SZ or REG_SZ, with its NUL. A null text is the empty one.
  void SetValue(const WCHAR* text, bool expandable);

  // REG_BINARY.
  void SetValue(BYTE* bytes, DWORD count);

  // REG_MULTI_SZ: each text with its NUL, and one NUL more; two NULs for the empty list. A CString
  // with a NUL inside is stored up to there, and the rest of its length becomes zeros at the end.
  void SetValue(const WCHAR** texts, DWORD count);
  void SetValue(const CStringArray& texts);

  // The text form:
  //   text     As it is. quoteStrings puts it in double quotes, with nothing escaped.
  //   bytes    Like hex:00,0a,ff, with the prefix hex(8) or hex(9) for those types. wrapHex puts a
  //            backslash and a line feed behind the first 17 bytes and behind every 16 more.
  //   number   Unsigned decimal; empty if there are fewer than four bytes.
  //   list     The texts, joined with nothing between them.
  // It is empty for other types.
  CString GetFormattedValue(bool quoteStrings, bool wrapHex);

  // Takes the decoration off a text form of the given type:
  //   text     removeNewlines drops every line feed; then stripQuotes drops all the double quotes
  //            at either end.
  //   bytes    Drops the type's prefix wherever it stands, then every colon.
  // Other types have none.
  static CString GetUnformattedValue(CString text, DWORD type, bool stripQuotes,
                                     bool removeNewlines);

 private:
  friend struct RegValAccess;

  // Replaces the bytes with that many zeros, and returns them. The type stays.
  BYTE* AllocateDataBuffer(DWORD size);

  // Leaves the value without bytes. The type stays.
  void FreeDataBuffer();

  // Hosts allocate the objects, so these four fields are part of the interface.
  HANDLE m_hHeap;           // the value's own, from construction to destruction
  BYTE* m_pData = nullptr;  // a block of m_hHeap
  DWORD m_dwSize = 0;
  DWORD m_dwType = REG_NONE;
};
