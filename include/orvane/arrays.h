#pragma once

#include <orvane/exceptions.h>
#include <orvane/types.h>
#include <orvane/wide_string.h>

#include <utility>
#include <vector>

namespace orvane {

// An array that grows, with empty or zero elements. A negative index or size, or reading behind
// the last element, throws CInvalidArgException; exhausted memory throws CMemoryException.
template <typename Element>
class Array {
 public:
  [[nodiscard]] Index GetSize() const { return static_cast<Index>(m_elements.size()); }

  // growBy is only a hint, and has no effect: the array chooses its own steps.
  void SetSize(Index size, Index /*growBy*/ = -1) {
    detail::Require(size >= 0);
    Resize(static_cast<std::size_t>(size));
  }

  void RemoveAll() { SetSize(0, -1); }

  Element& operator[](Index index) { return m_elements[Existing(index)]; }
  const Element& operator[](Index index) const { return m_elements[Existing(index)]; }

  // The elements' address. Valid until the size changes.
  Element* GetData() { return m_elements.data(); }
  [[nodiscard]] const Element* GetData() const { return m_elements.data(); }

  void Add(Element element) { m_elements.push_back(std::move(element)); }

  void SetAtGrow(Index index, Element element) {
    if (index >= GetSize()) {
      Resize(static_cast<std::size_t>(index) + 1);
    }
    (*this)[index] = std::move(element);
  }

 private:
  [[nodiscard]] std::size_t Existing(Index index) const {
    detail::Require(index >= 0 && index < GetSize());
    return static_cast<std::size_t>(index);
  }

  void Resize(std::size_t size) { m_elements.resize(detail::FittingSize(m_elements, size)); }

  std::vector<Element> m_elements;
};

}  // namespace orvane

class CStringArray : public orvane::Array<CString> {};
class CByteArray : public orvane::Array<BYTE> {};
class CWordArray : public orvane::Array<WORD> {};
