#pragma once

#include <orvane/types.h>

#include <algorithm>
#include <vector>

namespace orvane::detail {

// Finds a pattern in linear time, however much it repeats itself (Knuth, Morris and Pratt).
class Searcher {
 public:
  // The pattern must not be empty, and has to outlive the object.
  explicit Searcher(WideView pattern) : m_pattern(pattern), m_fallback(pattern.size()) {
    for (std::size_t i = 1; i < pattern.size(); ++i) {
      m_fallback[i] = Advance(m_fallback[i - 1], pattern[i]);
    }
  }

  // The start of the first occurrence, or `end`.
  WCHAR* Find(WCHAR* next, WCHAR* end) const {
    while ((next = std::find(next, end, m_pattern.front())) != end) {
      std::size_t matched = 0;
      do {
        matched = Advance(matched, *next++);
        if (matched == m_pattern.size()) {
          return next - matched;
        }
      } while (matched > 0 && next != end);
    }
    return end;
  }

  // The occurrences that do not overlap.
  std::size_t Count(WCHAR* next, WCHAR* end) const {
    std::size_t count = 0;
    for (; (next = Find(next, end)) != end; next += m_pattern.size()) {
      ++count;
    }
    return count;
  }

 private:
  // How many units of the pattern are matched after one more unit of text.
  [[nodiscard]] std::size_t Advance(std::size_t matched, WCHAR unit) const {
    while (matched > 0 && m_pattern[matched] != unit) {
      matched = m_fallback[matched - 1];
    }
    return m_pattern[matched] == unit ? matched + 1 : 0;
  }

  WideView m_pattern;
  std::vector<std::size_t> m_fallback;  // what is left of a match of i + 1 units that goes wrong
};

}  // namespace orvane::detail
