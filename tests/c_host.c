/* A host written in C, called by signing_test.cpp. */

#include <orvane/signing.h>

bool SignAndVerifyFromC(void) {
  char privateKey[13];
  char publicKey[17];
  char signature[17];
  return generateKeyPair(privateKey, publicKey) && signMessage(privateKey, "C", signature) &&
         verifyMessage(publicKey, "C", signature);
}
