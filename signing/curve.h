// The built-in curve y^2 = x^3 + ax + b (mod p), and the scheme that runs on it.
#pragma once

#include <cryptopp/eccrypto.h>
#include <cryptopp/sha.h>

#include <cstddef>

namespace TavAsymLib {

// Every key and signature in existence is bound to these values: they never change.
// p is the largest prime below 10^12 and a is p - 3. b is the first number from 10^8 on that gives
// a prime order below 10^12 and a large embedding degree.
inline constexpr const char* kCurvePrime = "999999999989";
inline constexpr const char* kCurveA = "999999999986";
inline constexpr const char* kCurveB = "100000071";
inline constexpr const char* kCurveOrder = "999999414797";
inline constexpr const char* kBasePointX = "100000000001";
inline constexpr const char* kBasePointY = "327106682089";

// The bytes of a coordinate, or of either half of a signature.
inline constexpr std::size_t kNumberSize = 5;

using Scheme = CryptoPP::ECNR<CryptoPP::ECP, CryptoPP::SHA1>;
using EcPrivateKey = CryptoPP::DL_PrivateKey_EC<CryptoPP::ECP>;
using EcPublicKey = CryptoPP::DL_PublicKey_EC<CryptoPP::ECP>;

}  // namespace TavAsymLib
