#pragma once

#include <string>
#include <type_traits>

struct KnownAnswer {
  const char* exponent;
  const char* privateKey;
  const char* publicKey;
  const char* message;
  const char* signature;
};

// Computed without Crypto++.
inline constexpr KnownAnswer kKnownAnswers[] = {
    {"1", "AgEB", "F0h26AFMKRPc6Q==", "a", "NTCJIJDMWFHKCF7Y"},
    {"987654321098", "AgYA5fTI88o=", "W37y1NM0VXTrdQ==", "Orvane 5.0", "5UTRMTAZ54476UGQ"},
    {"4000000000", "AgUA7msoAA==", "GAU6jgsm9YaRqA==", "", "UNW5657NJCICKEI8"},
};

inline constexpr const char* kOneFileForBoth = "One file is named for both keys";

// An output buffer with room to spare, which shows how far it was written.
class OutBuffer {
 public:
  char* data() { return m_bytes.data(); }
  [[nodiscard]] const char* text() const { return m_bytes.c_str(); }
  [[nodiscard]] bool untouched() const { return untouchedFrom(0); }
  [[nodiscard]] bool untouchedBehindNul() const { return untouchedFrom(m_bytes.find('\0') + 1); }

 private:
  [[nodiscard]] bool untouchedFrom(std::size_t index) const {
    return m_bytes.find_first_not_of('#', index) == std::string::npos;
  }

  std::string m_bytes = std::string(32, '#');
};

// The text of the Exception that the call throws.
template <typename Exception = std::string, typename Call>
std::string Thrown(Call call) {
  try {
    static_cast<void>(call());
  } catch (const Exception& exception) {
    if constexpr (std::is_same_v<Exception, std::string>) {
      return exception;
    } else {
      return exception.what();
    }
  }
  return "(nothing was thrown)";
}
