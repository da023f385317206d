// The exported functions. They catch nothing: exceptions reach the host with their own types.

#include <cryptopp/allocate.h>
#include <orvane/signing.h>

#include <cstddef>
#include <string>
#include <utility>

#include "signing/arguments.h"
#include "signing/tav_asym_keys.h"

using TavAsymLib::requireArgument;
using TavAsymLib::TavAsymKeys;

namespace {

// Crypto++ does not survive every failed allocation: assigning an Integer frees the old digits
// first, and frees them again if new ones cannot be had. So a call that might run dry is refused
// with std::bad_alloc before it starts. Copy a message, which may be of any size, before this.
TavAsymKeys contextWithRoom() {
  constexpr std::size_t kRoom = 64'000;  // the hungriest call takes about 36,000 bytes
  CryptoPP::UnalignedDeallocate(CryptoPP::UnalignedAllocate(kRoom));
  return {};
}

}  // namespace

bool generateKeyPair(char* privateKeyOut, char* publicKeyOut) {
  return contextWithRoom().generateKeyPair(privateKeyOut, publicKeyOut);
}

bool generateAndSaveKeyPair(const char* privateKeyFile, const char* publicKeyFile) {
  requireArgument(privateKeyFile, "privateKeyFile");
  requireArgument(publicKeyFile, "publicKeyFile");
  return contextWithRoom().generateAndSaveKeyPair(privateKeyFile, publicKeyFile);
}

bool signMessage(const char* privateKeyText, const char* message, char* signatureOut) {
  requireArgument(privateKeyText, "privateKeyText");
  requireArgument(message, "message");
  std::string copy(message);
  return contextWithRoom().signMessage(privateKeyText, std::move(copy), signatureOut);
}

bool verifyMessage(const char* publicKeyText, const char* message, const char* signatureText) {
  requireArgument(publicKeyText, "publicKeyText");
  requireArgument(message, "message");
  requireArgument(signatureText, "signatureText");
  std::string copy(message);
  return contextWithRoom().verifyMessage(publicKeyText, std::move(copy), signatureText);
}

[[gnu::alias("signMessage")]] decltype(signMessage) signMessageByFile;
[[gnu::alias("verifyMessage")]] decltype(verifyMessage) verifyMessageByFile;

bool memdump() { return true; }

char* rc4Encrypt(char* /*key*/, char* data, std::uint64_t /*count*/) { return data; }
