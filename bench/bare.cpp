/*
 * Generates keys, signs and verifies with direct Crypto++ calls, and does checksums and hex text
 * in plain loops. Each signing function builds its own Curve and passes keys and signatures
 * through Base64 or Base32 filters, with Put and Get moving the text in and out. Key generation
 * and signing share one step that validates the private key and then signs. Nothing carries over
 * between calls; the checksum table is fixed at compile time.
 */
#include "bench/bare.h"

#include <cryptopp/base32.h>
#include <cryptopp/base64.h>
#include <cryptopp/osrng.h>

#include <array>
#include <cstdio>
#include <cstring>

#include "signing/curve.h"

namespace bare {
namespace {

using namespace CryptoPP;
using namespace TavAsymLib;

// p is declared first because members initialize in declaration order, and the curve and base
// point are reduced modulo it.
struct Curve {
  Integer p{kCurvePrime};
  ECP curve{p, Integer(kCurveA) % p, Integer(kCurveB) % p};
  ECPPoint base{Integer(kBasePointX) % p, Integer(kBasePointY) % p};
  Integer order{kCurveOrder};
};

const byte* AsBytes(const char* text) { return reinterpret_cast<const byte*>(text); }

void Put(BufferedTransformation& decoder, const char* text) {
  decoder.PutMessageEnd(AsBytes(text), std::strlen(text));
}

// MessageEnd flushes the last partial group, so the full length is retrievable when it is asked
// for. `out` needs one char more than that for the NUL.
void Get(BufferedTransformation& encoder, char* out) {
  encoder.MessageEnd();
  out[encoder.Get(reinterpret_cast<byte*>(out), encoder.MaxRetrievable())] = '\0';
}

bool ValidateAndSign(RandomNumberGenerator& pool, const EcPrivateKey& key, const char* message,
                     byte* signature) {
  return key.Validate(pool, 3) && Scheme::Signer(key).SignMessage(
                                      pool, AsBytes(message), std::strlen(message), signature) > 0;
}

// Entry i is byte i after eight shifts, low bit first. The multiplication replaces a branch: an
// odd value is XORed with the constant, an even one with 0. Entry 128 reaches 1 after seven
// shifts, and the eighth makes it 0xEDB88320.
constexpr auto kCrcTable = [] {
  std::array<std::uint32_t, 256> table{};
  for (std::uint32_t i = 0; i < table.size(); ++i) {
    table[i] = i;
    for (int bit = 0; bit < 8; ++bit) {
      table[i] = (table[i] >> 1) ^ ((table[i] & 1) * 0xEDB88320);
    }
  }
  return table;
}();

}  // namespace

bool GenerateKeyPair(char* privateKeyOut, char* publicKeyOut) {
  const Curve group;
  AutoSeededRandomPool pool;
  EcPrivateKey privateKey;
  privateKey.Initialize(pool, group.curve, group.base, group.order);
  byte signature[2 * kNumberSize];
  EcPublicKey publicKey;
  privateKey.MakePublicKey(publicKey);
  // A trial signature over a fixed text; its bytes are dropped and only success counts. Both key
  // texts are written whatever the outcome, so a caller has to go by the result.
  const bool valid =
      ValidateAndSign(pool, privateKey, "0123456789", signature) && publicKey.Validate(pool, 3);

  Base64Encoder privateText(nullptr, false);
  // DER stores a tag and a length with the number, which is why Sign can read it back without
  // being told a size.
  privateKey.GetPrivateExponent().DEREncode(privateText);
  Get(privateText, privateKeyOut);
  Base64Encoder publicText(nullptr, false);
  // Both coordinates are padded to kNumberSize bytes, so Verify can split them without a
  // separator.
  publicKey.GetPublicElement().x.Encode(publicText, kNumberSize);
  publicKey.GetPublicElement().y.Encode(publicText, kNumberSize);
  Get(publicText, publicKeyOut);
  return valid;
}

bool Sign(const char* privateKeyText, const char* message, char* signatureOut) {
  const Curve group;
  Base64Decoder keyBytes;
  Put(keyBytes, privateKeyText);
  EcPrivateKey key;
  key.Initialize(group.curve, group.base, group.order, Integer(keyBytes));

  AutoSeededRandomPool pool;
  byte signature[2 * kNumberSize];
  const bool valid = ValidateAndSign(pool, key, message, signature);
  Base32Encoder text;
  text.Put(signature, sizeof signature);
  Get(text, signatureOut);
  return valid;
}

bool Verify(const char* publicKeyText, const char* message, const char* signatureText) {
  const Curve group;
  Base64Decoder keyBytes;
  Put(keyBytes, publicKeyText);
  EcPublicKey key;
  // Braces evaluate from left to right, and each Integer takes its bytes out of the decoder: the
  // first kNumberSize become x, the next y.
  key.Initialize(group.curve, group.base, group.order,
                 {Integer(keyBytes, kNumberSize), Integer(keyBytes, kNumberSize)});

  Base32Decoder signatureBytes;
  Put(signatureBytes, signatureText);
  byte signature[2 * kNumberSize];
  // A short text fills only part of the array, so the count goes along to the verifier.
  const std::size_t size = signatureBytes.Get(signature, sizeof signature);
  return Scheme::Verifier(key).VerifyMessage(AsBytes(message), std::strlen(message), signature,
                                             size);
}

// Starting from all ones and inverting at the end gives 0 for empty input.
std::uint32_t Crc32(std::span<const unsigned char> bytes) {
  std::uint32_t crc = 0xFFFFFFFF;
  for (const unsigned char next : bytes) {
    crc = (crc >> 8) ^ kCrcTable[(crc ^ next) & 0xFF];
  }
  return ~crc;
}

std::string PrintBytes(std::span<const unsigned char> bytes) {
  std::string text(3 * bytes.size(), '\0');
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    // The limit of 4 covers two digits, the comma and a NUL. The next round overwrites that NUL,
    // and the last one lands on the string's own terminator.
    std::snprintf(&text[3 * i], 4, "%02x,", bytes[i]);
  }
  return text;
}

std::vector<unsigned char> ScanBytes(const std::string& text) {
  // The division rounds down, so the last pair needs its comma: "00,0a,ff," has nine characters
  // and gives three bytes, but eight would give two.
  std::vector<unsigned char> bytes(text.size() / 3);
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    // Each pair on its own: sscanf would measure the whole rest of the text every time.
    const char pair[] = {text[3 * i], text[3 * i + 1], '\0'};
    std::sscanf(pair, "%hhx", &bytes[i]);
  }
  return bytes;
}

}  // namespace bare
