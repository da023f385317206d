// CRegVal's storage, setters and getters. Its text forms are in reg_val_text.cpp.

#include <orvane/reg_val.h>

#include <algorithm>
#include <cstring>
#include <span>
#include <utility>
#include <vector>

#include "platform/heap.h"
#include "registry/reg_val_access.h"
#include "registry/value_layout.h"

using orvane::Index;
using orvane::WideView;
using orvane::detail::Require;

static_assert(sizeof(CRegVal) == 24, "Hosts allocate the objects");

namespace {

void StoreList(CRegVal& value, std::span<const WideView> texts) {
  const DWORD size = ListSize(texts);
  orvane::WideString units;
  units.reserve(size / sizeof(WCHAR));
  for (const WideView text : texts) {
    units += UpToNul(text);
    units += WCHAR{0};
  }
  RegValAccess::Store(value, REG_MULTI_SZ, size, BytesOf(units.data(), units.size()));
}

}  // namespace

void RegValAccess::Store(CRegVal& value, DWORD type, DWORD size,
                         std::span<const std::byte> content) {
  size = std::max<DWORD>(size, 1);
  void* block = HeapAlloc(value.m_hHeap, HEAP_ZERO_MEMORY, size);
  if (block == nullptr) {
    throw CMemoryException();
  }
  std::ranges::copy(content, static_cast<std::byte*>(block));

  value.FreeDataBuffer();
  value.m_pData = static_cast<BYTE*>(block);
  value.m_dwSize = size;
  value.m_dwType = type;
}

void RegValAccess::Truncate(CRegVal& value, DWORD size) {
  if (size == 0) {
    value.m_pData[0] = 0;
  }
  value.m_dwSize = std::clamp<DWORD>(size, 1, value.m_dwSize);
}

// The other constructors delegate to this one, so the heap is destroyed if they throw.
CRegVal::CRegVal() : m_hHeap(HeapCreate(0, 0, 0)) {
  if (m_hHeap == nullptr) {
    throw CMemoryException();
  }
}

CRegVal::CRegVal(DWORD number) : CRegVal() { SetValue(number); }

CRegVal::CRegVal(const WCHAR* text) : CRegVal() { SetValue(text, /*expandable=*/false); }

CRegVal::CRegVal(BYTE* bytes, DWORD count) : CRegVal() { SetValue(bytes, count); }

CRegVal::CRegVal(const CStringArray& texts) : CRegVal() { SetValue(texts); }

CRegVal::~CRegVal() {
  FreeDataBuffer();
  HeapDestroy(m_hHeap);
  m_hHeap = nullptr;
}

CRegVal& CRegVal::operator=(CRegVal& source) {
  if (this != &source) {
    RegValAccess::Store(*this, source.m_dwType, source.m_dwSize,
                        BytesOf(source.m_pData, source.m_dwSize));
  }
  return *this;
}

CRegVal& CRegVal::operator=(DWORD number) {
  SetValue(number);
  return *this;
}

CRegVal& CRegVal::operator=(const WCHAR* text) {
  SetValue(text, /*expandable=*/false);
  return *this;
}

CRegVal& CRegVal::operator=(const CStringArray& texts) {
  SetValue(texts);
  return *this;
}

void CRegVal::SetType(DWORD type) { m_dwType = type; }

DWORD CRegVal::GetType() const { return m_dwType; }

DWORD CRegVal::GetSize() const { return m_dwSize; }

BYTE* CRegVal::GetRawData() { return m_pData; }

BYTE* CRegVal::GetRawData() const { return m_pData; }

bool CRegVal::GetValue(DWORD& number) const {
  if (GroupOf(m_dwType) != TypeGroup::kNumber || m_dwSize < sizeof number) {
    return false;
  }
  std::memcpy(&number, m_pData, sizeof number);
  return true;
}

bool CRegVal::GetValue(const WCHAR*& text) const {
  const TypeGroup group = GroupOf(m_dwType);
  if (group != TypeGroup::kText && group != TypeGroup::kList) {
    return false;
  }
  text = UnitsOf(*this).data();
  return true;
}

bool CRegVal::GetValue(BYTE*& bytes, DWORD count) const {
  if (m_dwSize == 0) {
    return true;
  }
  if (GroupOf(m_dwType) != TypeGroup::kBytes || count != m_dwSize) {
    return false;
  }
  std::memmove(bytes, m_pData, m_dwSize);
  return true;
}

bool CRegVal::GetValue(CString& text) const {
  if (GroupOf(m_dwType) != TypeGroup::kText) {
    return false;
  }
  text = ToCString(UpToNul(UnitsOf(*this)));
  return true;
}

bool CRegVal::GetValue(CStringArray& texts) const {
  if (GroupOf(m_dwType) != TypeGroup::kList) {
    return false;
  }
  texts.RemoveAll();
  ForEachText(*this, [&texts](CString text) { texts.Add(std::move(text)); });
  return true;
}

void CRegVal::SetValue(DWORD number) {
  RegValAccess::Store(*this, REG_DWORD, sizeof number, BytesOf(&number, 1));
}

void CRegVal::SetValue(const WCHAR* text, bool expandable) {
  const std::size_t length = orvane::ViewOf(text).size();
  RegValAccess::Store(*this, expandable ? REG_EXPAND_SZ : REG_SZ, TextSize(length),
                      BytesOf(text, length));
}

void CRegVal::SetValue(BYTE* bytes, DWORD count) {
  Require(bytes != nullptr || count == 0);
  RegValAccess::Store(*this, REG_BINARY, count, BytesOf(bytes, count));
}

void CRegVal::SetValue(const WCHAR** texts, DWORD count) {
  Require(texts != nullptr || count == 0);
  std::vector<WideView> views;
  for (const WCHAR* text : std::span(texts, count)) {
    Require(text != nullptr);
    views.emplace_back(text);
  }
  StoreList(*this, views);
}

void CRegVal::SetValue(const CStringArray& texts) {
  std::vector<WideView> views;
  views.reserve(static_cast<std::size_t>(texts.GetSize()));
  for (Index i = 0; i < texts.GetSize(); ++i) {
    views.emplace_back(texts[i].GetString(), texts[i].GetLength());
  }
  StoreList(*this, views);
}

BYTE* CRegVal::AllocateDataBuffer(DWORD size) {
  RegValAccess::Store(*this, m_dwType, size, {});
  return m_pData;
}

void CRegVal::FreeDataBuffer() {
  if (m_pData != nullptr) {
    HeapFree(m_hHeap, 0, m_pData);
  }
  m_pData = nullptr;
  m_dwSize = 0;
}
