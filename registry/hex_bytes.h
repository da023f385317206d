// Byte lists such as 00,0a,ff. Both directions take time in proportion to their input.
#pragma once

#include <orvane/arrays.h>
#include <orvane/wide_string.h>

#include "platform/system.h"

// Writes two lower-case digits for each byte, with the separator between bytes. Unless
// bytesPerLine is 0, a backslash and a line feed follow each byte (and its separator) whose index
// is a positive multiple of it. The first line thus has one byte more than the others.
//
// The list comes behind `prefix`, which saves the caller a copy of a text that may be huge.
CString FormatHexBytes(const BYTE* bytes, DWORD count, const CString& separator, DWORD bytesPerLine,
                       const CString& prefix = {});

// Removes the separators and line continuations from `text`, then reads what is left strictly in
// pairs and appends their bytes. A pair is read up to its first non-digit, behind any white space.
// One without a digit is skipped, and makes the result E_FAIL instead of S_OK.
HRESULT ParseHexBytes(CString& text, const CString& separator, CByteArray& bytes);
