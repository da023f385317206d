#include "signing/tav_asym_keys.h"

#include <cryptopp/files.h>
#include <cryptopp/osrng.h>

#include <cstring>
#include <optional>
#include <utility>

#include "platform/private_file.h"
#include "signing/arguments.h"
#include "signing/key_texts.h"

namespace TavAsymLib {
namespace {

using CryptoPP::AutoSeededRandomPool;
using CryptoPP::Integer;
using CryptoPP::RandomNumberGenerator;

constexpr unsigned kValidationLevel = 3;

// One attempt: validates the key and signs. Nothing if the signature begins with a zero byte.
std::optional<Signature> trySigning(RandomNumberGenerator& pool, const EcPrivateKey& key,
                                    std::string_view message) {
  if (!key.Validate(pool, kValidationLevel)) {
    throw std::string("Private Key Validation Failure");
  }
  // Not from the whole key: that assigns a ByteQueue, which frees its nodes before it allocates new
  // ones. If memory runs out in between, they are freed again, and the host dies of it.
  const Scheme::Signer signer(key.GetGroupParameters(), key.GetPrivateExponent());
  Signature signature{};
  signer.SignMessage(pool, reinterpret_cast<const CryptoPP::byte*>(message.data()), message.size(),
                     signature.data());
  if (signature.front() == 0) {
    return std::nullopt;
  }
  return signature;
}

// Repeats an attempt until it yields a signature, kMaxAttempts times at most.
template <typename Attempt>
std::optional<Signature> firstAccepted(Attempt attempt) {
  for (int rejected = 0; rejected < kMaxAttempts; ++rejected) {
    if (const auto signature = attempt()) {
      return signature;
    }
  }
  return std::nullopt;
}

// Draws keys until one passes its self-test, and tells whether one did. Either way `key` is left
// with the last one drawn, which is valid.
bool drawPrivateKey(RandomNumberGenerator& pool, const TavAsymKeys& context, EcPrivateKey& key) {
  const auto drawAndTest = [&] {
    key.Initialize(pool, *context.m_curve, *context.m_basePoint, context.m_order);
    return trySigning(pool, key, kSelfTestMessage);
  };
  return firstAccepted(drawAndTest).has_value();
}

EcPublicKey derivePublicKey(RandomNumberGenerator& pool, const EcPrivateKey& privateKey) {
  EcPublicKey key;
  privateKey.MakePublicKey(key);
  if (!key.Validate(pool, kValidationLevel)) {
    throw std::string("Public Key Validation Failure");
  }
  return key;
}

void copyOut(const std::string& text, char* buffer) {
  std::memcpy(buffer, text.c_str(), text.size() + 1);
}

// Only the file system knows which spellings lead to one file, and only once that file exists.
// So a missing private-key file is created for the comparison, and taken back on a refusal.
void requireTwoFiles(const std::string& privateKeyFile, const std::string& publicKeyFile) {
  constexpr const char* kRefusal = "One file is named for both keys";
  if (!privateKeyFile.empty() && privateKeyFile == publicKeyFile) {
    throw std::string(kRefusal);
  }
  const bool created = platform::CreatePrivateFile(privateKeyFile);
  if (platform::IsSameRegularFile(privateKeyFile, publicKeyFile)) {
    if (created) {
      platform::RemoveFile(privateKeyFile);
    }
    throw std::string(kRefusal);
  }
}

// No key text of this curve comes near the 72 characters of a full line, so a file is one line.
void writeKeyFile(const std::string& keyText, const std::string& fileName) {
  const std::string line = keyText + '\n';
  CryptoPP::FileSink file(fileName.c_str(), /*binary=*/true);
  file.Put(CryptoPP::ConstBytePtr(line), line.size());
  file.MessageEnd();
}

}  // namespace

TavAsymKeys::TavAsymKeys() : m_order(kCurveOrder) {
  const Integer prime(kCurvePrime);
  const auto element = [&prime](const char* decimal) { return Integer(decimal) % prime; };
  m_curve = std::make_unique<CryptoPP::ECP>(prime, element(kCurveA), element(kCurveB));
  m_basePoint = std::make_unique<CryptoPP::ECPPoint>(element(kBasePointX), element(kBasePointY));
}

bool TavAsymKeys::generateKeyPair(char* privateKeyOut, char* publicKeyOut) const {
  requireArgument(privateKeyOut, "privateKeyOut");
  requireArgument(publicKeyOut, "publicKeyOut");

  AutoSeededRandomPool pool;
  EcPrivateKey privateKey;
  if (!drawPrivateKey(pool, *this, privateKey)) {
    return false;
  }
  const EcPublicKey publicKey = derivePublicKey(pool, privateKey);

  copyOut(encodePrivateKey(privateKey), privateKeyOut);
  copyOut(encodePublicKey(publicKey), publicKeyOut);
  return true;
}

bool TavAsymKeys::generateAndSaveKeyPair(std::string privateKeyFile,
                                         std::string publicKeyFile) const {
  AutoSeededRandomPool pool;
  EcPrivateKey privateKey;
  const bool accepted = drawPrivateKey(pool, *this, privateKey);
  const EcPublicKey publicKey = derivePublicKey(pool, privateKey);

  requireTwoFiles(privateKeyFile, publicKeyFile);
  savePrivateKey(privateKey, std::move(privateKeyFile));
  savePublicKey(publicKey, std::move(publicKeyFile));
  return accepted;
}

bool TavAsymKeys::savePrivateKey(const EcPrivateKey& key, std::string fileName) const {
  platform::CreatePrivateFile(fileName);
  writeKeyFile(encodePrivateKey(key), fileName);
  return true;
}

bool TavAsymKeys::savePublicKey(const EcPublicKey& key, std::string fileName) const {
  writeKeyFile(encodePublicKey(key), fileName);
  return true;
}

bool TavAsymKeys::signMessage(std::string privateKeyText, std::string message,
                              char* signatureOut) const {
  EcPrivateKey key;
  key.Initialize(*m_curve, *m_basePoint, m_order, decodePrivateKey(privateKeyText));
  return signWithPrivateKey(key, std::move(message), signatureOut);
}

bool TavAsymKeys::signWithPrivateKey(const EcPrivateKey& key, std::string message,
                                     char* signatureOut) const {
  AutoSeededRandomPool pool;
  if (signatureOut == nullptr) {
    throw std::string("Signature memory not allocated");
  }
  if (message.empty()) {
    throw std::string("Message is empty");
  }

  const auto signature = firstAccepted([&] { return trySigning(pool, key, message); });
  if (!signature) {
    return false;
  }
  copyOut(encodeSignature(*signature), signatureOut);
  return true;
}

bool TavAsymKeys::verifyMessage(std::string publicKeyText, std::string message,
                                std::string signatureText) const {
  const auto point = decodePublicKey(publicKeyText);
  if (!point) {
    return false;
  }
  EcPublicKey key;
  key.Initialize(*m_curve, *m_basePoint, m_order, *point);
  return verifyWithPublicKey(key, std::move(message), std::move(signatureText));
}

bool TavAsymKeys::verifyWithPublicKey(const EcPublicKey& key, std::string message,
                                      std::string signatureText) const {
  const auto signature = decodeSignature(signatureText);
  if (!signature) {
    return false;
  }
  const Scheme::Verifier verifier(key);
  return verifier.VerifyMessage(CryptoPP::ConstBytePtr(message), message.size(), signature->data(),
                                signature->size());
}

}  // namespace TavAsymLib
