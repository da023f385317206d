#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "signing/curve.h"

namespace TavAsymLib {

// Key generation and signing give up after this many signatures that begin with a zero byte.
inline constexpr int kMaxAttempts = 5;

// What a new key has to sign before it is handed out.
inline constexpr std::string_view kSelfTestMessage = "ORVANE5000";

// The built-in curve, built afresh for one exported call, and the work that is done on it.
// A member that shares its name with an exported function has that function's contract; see
// <orvane/signing.h>. No member changes the context.
class TavAsymKeys {
 public:
  TavAsymKeys();
  TavAsymKeys(const TavAsymKeys&) = delete;
  TavAsymKeys& operator=(const TavAsymKeys&) = delete;
  virtual ~TavAsymKeys() = default;

  bool generateKeyPair(char* privateKeyOut, char* publicKeyOut) const;
  bool generateAndSaveKeyPair(std::string privateKeyFile, std::string publicKeyFile) const;

  // Each writes one key file. The result is always true: failures are FileSink's exceptions.
  bool savePrivateKey(const EcPrivateKey& key, std::string fileName) const;
  bool savePublicKey(const EcPublicKey& key, std::string fileName) const;

  bool signMessage(std::string privateKeyText, std::string message, char* signatureOut) const;
  [[nodiscard]] bool verifyMessage(std::string publicKeyText, std::string message,
                                   std::string signatureText) const;

  // The same for a key that is already decoded, on whichever curve that key carries.
  bool signWithPrivateKey(const EcPrivateKey& key, std::string message, char* signatureOut) const;
  [[nodiscard]] bool verifyWithPublicKey(const EcPublicKey& key, std::string message,
                                         std::string signatureText) const;

  std::unique_ptr<CryptoPP::ECP> m_curve;
  std::unique_ptr<CryptoPP::ECPPoint> m_basePoint;
  CryptoPP::Integer m_order;
};

}  // namespace TavAsymLib
