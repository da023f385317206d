#include <gtest/gtest.h>
#include <orvane/arrays.h>

#include <cstdint>
#include <vector>

namespace {

TEST(Array, GrowsWithZerosAndEmpties) {
  CWordArray words;
  words.Add(7);
  words.SetAtGrow(3, words[0]);
  words.SetAtGrow(1, 0xFFFF);
  EXPECT_EQ(std::vector(words.GetData(), words.GetData() + words.GetSize()),
            (std::vector<WORD>{7, 0xFFFF, 0, 7}));
  words.RemoveAll();
  EXPECT_EQ(words.GetSize(), 0);
}

TEST(Array, RefusesImpossibleIndicesAndSizes) {
  CByteArray bytes;
  bytes.Add(1);
  EXPECT_THROW(bytes[1], CInvalidArgException);
  EXPECT_THROW(bytes[-1], CInvalidArgException);
  EXPECT_THROW(bytes.SetAtGrow(-1, 0), CInvalidArgException);
  EXPECT_THROW(bytes.SetSize(-1), CInvalidArgException);
  EXPECT_THROW(bytes.SetAtGrow(PTRDIFF_MAX, 0), CMemoryException);
  EXPECT_EQ(bytes.GetSize(), 1);
}

}  // namespace
