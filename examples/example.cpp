// A small host of the library.

#include <orvane/signing.h>

#include <cstdlib>
#include <exception>
#include <iostream>
#include <string>

namespace {

bool SignAndVerify() {
  const char* message = "Pay 10 to Ada";
  const char* changed = "Pay 90 to Ada";
  char privateKey[13];
  char publicKey[17];
  char signature[17];
  if (!generateKeyPair(privateKey, publicKey) || !signMessage(privateKey, message, signature)) {
    return false;
  }

  const auto verify = [&](const char* text) {
    const bool valid = verifyMessage(publicKey, text, signature);
    std::cout << text << ": " << (valid ? "accepted" : "refused") << '\n';
    return valid;
  };
  std::cout << "Public key:    " << publicKey << "\nSignature:     " << signature << '\n';
  return verify(message) && !verify(changed);
}

}  // namespace

int main() {
  try {
    return SignAndVerify() ? EXIT_SUCCESS : EXIT_FAILURE;
  } catch (const std::string& message) {  // the library's own failures
    std::cerr << message << '\n';
  } catch (const std::exception& error) {  // Crypto++'s, and exhausted memory
    std::cerr << error.what() << '\n';
  }
  return EXIT_FAILURE;
}
