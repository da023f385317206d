#pragma once

#include <orvane/detail/format.h>
#include <orvane/detail/searcher.h>
#include <orvane/exceptions.h>
#include <orvane/types.h>

#include <algorithm>

// A string of 16-bit units, which may include NULs. An operation that runs out of memory throws
// CMemoryException and leaves the string as it was. Arguments may refer to the string itself.
class CString {
 public:
  using Index = orvane::Index;

  CString() = default;

  // A null text gives the empty string.
  CString(const WCHAR* text) : m_units(orvane::ViewOf(text)) {}

  // The pointer is not read, and may be null, for a count of 0.
  void SetString(const WCHAR* units, Index count) {
    orvane::detail::Require(count == 0 || (count > 0 && units != nullptr));
    m_units = orvane::WideView(units, CountOf(count));
  }

  [[nodiscard]] Index GetLength() const { return static_cast<Index>(m_units.size()); }

  // The units, followed by a NUL. Valid until the string is changed.
  [[nodiscard]] const WCHAR* GetString() const { return m_units.c_str(); }

  // The same for writing. A shorter string is first lengthened to minLength with NULs; writing
  // does not change the length.
  WCHAR* GetBuffer(Index minLength = 0) {
    if (minLength > GetLength()) {
      m_units.resize(CountOf(minLength));
    }
    return m_units.data();
  }

  void Append(const CString& text) { m_units += text.m_units; }

  // The first units, as many of them as there are.
  [[nodiscard]] CString Left(Index count) const {
    CString left;
    left.m_units = m_units.substr(0, count > 0 ? static_cast<std::size_t>(count) : 0);
    return left;
  }

  // The index of the first occurrence from start on, or -1.
  [[nodiscard]] Index Find(const CString& text, Index start = 0) const {
    const std::size_t found = m_units.find(text.m_units, static_cast<std::size_t>(start));
    return found == orvane::WideString::npos ? -1 : static_cast<Index>(found);
  }

  // Takes linear time. Only what stood in the string beforehand is matched, each unit at most once
  // and the leftmost match first. There are no matches for an empty oldText.
  void Replace(CString oldText, CString newText) {
    const orvane::WideView pattern = oldText.m_units;
    const orvane::WideView replacement = newText.m_units;
    if (pattern.empty()) {
      return;
    }
    const orvane::detail::Searcher searcher(pattern);

    // Works in place. Room made at the front keeps the writing from overtaking the reading.
    std::size_t room = 0;
    if (replacement.size() > pattern.size()) {
      room = searcher.Count(GetBuffer(), GetBuffer() + GetLength()) *
             (replacement.size() - pattern.size());
      m_units.insert(0, room, 0);
    }
    WCHAR* write = m_units.data();
    WCHAR* read = write + room;
    WCHAR* const end = write + m_units.size();
    while (read != end) {
      WCHAR* const match = searcher.Find(read, end);
      write = write == read ? match : std::copy(read, match, write);
      if (match == end) {
        break;
      }
      write = std::copy(replacement.begin(), replacement.end(), write);
      read = match + pattern.size();
    }
    m_units.resize(static_cast<std::size_t>(write - m_units.data()));
  }

  // Each removes the whole run of the given characters at its end of the string.
  void TrimLeft(const CString& characters) {
    m_units.erase(0, m_units.find_first_not_of(characters.m_units));
  }
  void TrimRight(const CString& characters) {
    m_units.erase(m_units.find_last_not_of(characters.m_units) + 1);
  }

  // Like printf, for %s (a const WCHAR*), %d, %u, %x and %%, with an optional 0 flag, width and l.
  // The 0 flag pads texts too. Arguments that do not fit the format throw CInvalidArgException.
  template <typename... Arguments>
  void Format(const WCHAR* format, const Arguments&... arguments) {
    orvane::detail::Require(format != nullptr);
    m_units = orvane::detail::Format(format, arguments...);
  }

 private:
  [[nodiscard]] std::size_t CountOf(Index count) const {
    return orvane::detail::FittingSize(m_units, static_cast<std::size_t>(count));
  }

  orvane::WideString m_units;
};
