// The references: each job done as barely as it can be, without the library.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace bare {

// The Crypto++ calls that the exported functions have to make, from building the curve on.
bool GenerateKeyPair(char* privateKeyOut, char* publicKeyOut);
bool Sign(const char* privateKeyText, const char* message, char* signatureOut);
bool Verify(const char* publicKeyText, const char* message, const char* signatureText);

// A table loop, one byte a step.
std::uint32_t Crc32(std::span<const unsigned char> bytes);

// One snprintf or sscanf for each byte; the text is like "00,0a,ff,".
std::string PrintBytes(std::span<const unsigned char> bytes);
std::vector<unsigned char> ScanBytes(const std::string& text);

}  // namespace bare
