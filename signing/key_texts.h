// The texts of keys and signatures, as <orvane/signing.h> describes them.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "signing/curve.h"

namespace TavAsymLib {

// r, then s.
using Signature = std::array<CryptoPP::byte, 2 * kNumberSize>;

std::string encodePrivateKey(const EcPrivateKey& key);
std::string encodePublicKey(const EcPublicKey& key);
std::string encodeSignature(const Signature& signature);

// The exponent, whatever its range. Throws BERDecodeErr if the text holds no INTEGER.
CryptoPP::Integer decodePrivateKey(const std::string& text);

// The point, whether or not it lies on the curve; nothing if the text is too short.
std::optional<CryptoPP::ECPPoint> decodePublicKey(const std::string& text);

// Nothing if the text is too short.
std::optional<Signature> decodeSignature(const std::string& text);

}  // namespace TavAsymLib
