// A small host of the library.

#include <orvane/reg_val.h>
#include <orvane/signing.h>

#include <cstdlib>
#include <cstring>
#include <exception>
#include <iostream>
#include <string>

namespace {

// Passes only if the signature holds for the signed message and fails for one that differs in a
// single digit. Checking the first alone would not notice a verifier that accepts everything.
bool SignAndVerify() {
  const char* message = "Pay 10 to Ada";
  const char* changed = "Pay 90 to Ada";
  char privateKey[13];
  char publicKey[17];
  char signature[17];
  // Signing needs the new private key, and || skips it if generation fails.
  if (!generateKeyPair(privateKey, publicKey) || !signMessage(privateKey, message, signature)) {
    return false;
  }

  const auto verify = [&](const char* candidate) {
    const bool valid = verifyMessage(publicKey, candidate, signature);
    std::cout << candidate << ": " << (valid ? "accepted" : "refused") << '\n';
    return valid;
  };
  std::cout << "Public key:    " << publicKey << "\nSignature:     " << signature << '\n';
  return verify(message) && !verify(changed);
}

bool ValueToTextAndBack() {
  BYTE bytes[] = {0x00, 0x0A, 0xFF};
  CRegVal value(bytes, sizeof bytes);
  const CString text = value.GetFormattedValue(/*quoteStrings=*/true, /*wrapHex=*/true);
  const CRegVal back(text.GetString(), value.GetType());

  // The size is compared first, so memcmp never reads past the end of a shorter result.
  const bool same =
      back.GetSize() == sizeof bytes && std::memcmp(back.GetRawData(), bytes, sizeof bytes) == 0;
  // Builds the string unit by unit, narrowing each to a char, which loses nothing as long as the
  // text is ASCII.
  const std::string ascii(text.GetString(), text.GetString() + text.GetLength());
  std::cout << "Value as text: " << ascii << "\nRead back:     " << (same ? "the same" : "changed")
            << '\n';
  return same;
}

}  // namespace

int main() {
  try {
    // The second check runs only if the first succeeds. A false result and a caught exception both
    // end in EXIT_FAILURE.
    return SignAndVerify() && ValueToTextAndBack() ? EXIT_SUCCESS : EXIT_FAILURE;
  } catch (const std::string& message) {  // the library's own failures
    std::cerr << message << '\n';
  } catch (const std::exception& error) {  // Crypto++'s, and exhausted memory
    std::cerr << error.what() << '\n';
  }
  return EXIT_FAILURE;
}
