// The exported functions. They catch nothing: exceptions reach the host with their own types.

#include <orvane/signing.h>

#include "signing/arguments.h"
#include "signing/tav_asym_keys.h"

using TavAsymLib::requireArgument;
using TavAsymLib::TavAsymKeys;

bool generateKeyPair(char* privateKeyOut, char* publicKeyOut) {
  return TavAsymKeys().generateKeyPair(privateKeyOut, publicKeyOut);
}

bool generateAndSaveKeyPair(const char* privateKeyFile, const char* publicKeyFile) {
  requireArgument(privateKeyFile, "privateKeyFile");
  requireArgument(publicKeyFile, "publicKeyFile");
  return TavAsymKeys().generateAndSaveKeyPair(privateKeyFile, publicKeyFile);
}

bool signMessage(const char* privateKeyText, const char* message, char* signatureOut) {
  requireArgument(privateKeyText, "privateKeyText");
  requireArgument(message, "message");
  return TavAsymKeys().signMessage(privateKeyText, message, signatureOut);
}

bool verifyMessage(const char* publicKeyText, const char* message, const char* signatureText) {
  requireArgument(publicKeyText, "publicKeyText");
  requireArgument(message, "message");
  requireArgument(signatureText, "signatureText");
  return TavAsymKeys().verifyMessage(publicKeyText, message, signatureText);
}

[[gnu::alias("signMessage")]] decltype(signMessage) signMessageByFile;
[[gnu::alias("verifyMessage")]] decltype(verifyMessage) verifyMessageByFile;

bool memdump() { return true; }

char* rc4Encrypt(char* /*key*/, char* data, std::uint64_t /*count*/) { return data; }
