#include "signing/key_texts.h"

#include <cryptopp/base32.h>
#include <cryptopp/base64.h>

namespace TavAsymLib {
namespace {

using CryptoPP::BufferedTransformation;
using CryptoPP::byte;
using CryptoPP::Integer;

// The two coordinates of a point, or the two halves of a signature.
using NumberPair = std::array<byte, 2 * kNumberSize>;

constexpr bool kLineBreaks = false;

std::string finish(BufferedTransformation& encoder) {
  encoder.MessageEnd();
  std::string text(encoder.MaxRetrievable(), '\0');
  encoder.Get(reinterpret_cast<byte*>(text.data()), text.size());
  return text;
}

void feed(BufferedTransformation& decoder, const std::string& text) {
  decoder.Put(CryptoPP::ConstBytePtr(text), text.size());
  decoder.MessageEnd();
}

template <typename Decoder>
std::optional<NumberPair> decodePair(const std::string& text) {
  Decoder decoder;
  feed(decoder, text);
  NumberPair bytes{};
  if (decoder.Get(bytes.data(), bytes.size()) < bytes.size()) {
    return std::nullopt;
  }
  return bytes;
}

}  // namespace

std::string encodePrivateKey(const EcPrivateKey& key) {
  CryptoPP::Base64Encoder encoder(nullptr, kLineBreaks);
  key.GetPrivateExponent().DEREncode(encoder);
  return finish(encoder);
}

std::string encodePublicKey(const EcPublicKey& key) {
  const CryptoPP::ECPPoint& point = key.GetPublicElement();
  CryptoPP::Base64Encoder encoder(nullptr, kLineBreaks);
  point.x.Encode(encoder, kNumberSize, Integer::UNSIGNED);
  point.y.Encode(encoder, kNumberSize, Integer::UNSIGNED);
  return finish(encoder);
}

std::string encodeSignature(const Signature& signature) {
  CryptoPP::Base32Encoder encoder;
  encoder.Put(signature.data(), signature.size());
  return finish(encoder);
}

Integer decodePrivateKey(const std::string& text) {
  CryptoPP::Base64Decoder decoder;
  feed(decoder, text);
  Integer exponent;
  exponent.BERDecode(decoder);
  return exponent;
}

std::optional<CryptoPP::ECPPoint> decodePublicKey(const std::string& text) {
  const auto bytes = decodePair<CryptoPP::Base64Decoder>(text);
  if (!bytes) {
    return std::nullopt;
  }
  return CryptoPP::ECPPoint(Integer(bytes->data(), kNumberSize, Integer::UNSIGNED),
                            Integer(bytes->data() + kNumberSize, kNumberSize, Integer::UNSIGNED));
}

std::optional<Signature> decodeSignature(const std::string& text) {
  return decodePair<CryptoPP::Base32Decoder>(text);
}

}  // namespace TavAsymLib
