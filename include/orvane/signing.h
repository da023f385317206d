/* Key pairs and short signatures on Orvane's built-in curve. Usable from C and C++.
 *
 * The signatures are short, not strong. The curve has 40 bits, and a private key has been
 * recovered from its public key in about 2 seconds on one core. They guard against slips and
 * casual tampering, not against an attacker.
 *
 * Texts are NUL-terminated, and their bytes are used as they are:
 *   private key   Base64 of the exponent as a DER INTEGER; at most 12 characters
 *   public key    Base64 of the point's x and y, 5 big-endian bytes each; 16 characters
 *   signature     r and s, 5 big-endian bytes each, as 16 characters of
 *                 ABCDEFGHIJKMNPQRSTUVWXYZ23456789
 * Reading is lenient: characters outside the alphabet are skipped, surplus bytes are ignored, and
 * a signature may be in lower case. The whole content of a key file is therefore a good key text.
 *
 * Failures are C++ exceptions, which are fatal to a host that cannot catch them:
 *   std::string           the library's own message; it is no std::exception. A null argument
 *                         gives "<its name> is null", with nothing written.
 *   CryptoPP::Exception   a std::exception; each function names its own. All but verification
 *                         throw OS_RNG_Err if the system's random generator fails.
 *   std::bad_alloc        memory ran out, or no block of 64 KB was to be had at the start.
 *
 * Calls keep and share nothing, so any number of threads may make them at once.
 */
#pragma once

#include <orvane/export.h>

#ifdef __cplusplus
#include <cstdint>
extern "C" {
#else
#include <stdbool.h>
#endif

/* Makes a new key pair. Writes each text and its NUL, and nothing behind that: at most 13 bytes
 * to privateKeyOut and exactly 17 to publicKeyOut.
 *
 * Returns false, with nothing written, if five keys in a row fail their self-test (about one call
 * in 10^12). Throws "Private Key Validation Failure" or "Public Key Validation Failure" if a key
 * turns out invalid. */
ORVANE_API bool generateKeyPair(char* privateKeyOut, char* publicKeyOut);

/* Makes a new key pair and writes each text, followed by one line feed, to its file: the private
 * key first. An existing file is overwritten and keeps its permissions. A new private-key file is
 * its owner's alone (0600) on Linux, and inherits its folder's permissions on Windows.
 *
 * Returns false where generateKeyPair would, but has written a valid pair even then.
 *
 * Throws what generateKeyPair throws, or "One file is named for both keys", with no file changed.
 * Throws FileSink::OpenErr or FileSink::WriteErr for a file that cannot be written; if that is the
 * public-key file, the private-key file is already complete. */
ORVANE_API bool generateAndSaveKeyPair(const char* privateKeyFile, const char* publicKeyFile);

/* Signs a message, differently each time. Writes exactly 17 bytes to signatureOut, and nothing
 * unless it returns true.
 *
 * Returns false if five signatures in a row begin with a zero byte (about one call in 10^12).
 *
 * Throws, in the order of the checks:
 *   BERDecodeErr                       the key text holds no INTEGER
 *   "Signature memory not allocated"   signatureOut is null
 *   "Message is empty"
 *   "Private Key Validation Failure"   the exponent is out of range */
ORVANE_API bool signMessage(const char* privateKeyText, const char* message, char* signatureOut);

/* Tells whether the signature is that of the message, which may be empty, under the key. A key or
 * signature text that holds fewer than ten bytes gives false.
 *
 * Throws CryptoMaterial::InvalidMaterial if the key is no point of the curve. */
ORVANE_NODISCARD ORVANE_API bool verifyMessage(const char* publicKeyText, const char* message,
                                               const char* signatureText);

/* Second names of signMessage and verifyMessage. They take key texts and open no file. */
ORVANE_API bool signMessageByFile(const char* privateKeyText, const char* message,
                                  char* signatureOut);
ORVANE_NODISCARD ORVANE_API bool verifyMessageByFile(const char* publicKeyText, const char* message,
                                                     const char* signatureText);

/* Does nothing and returns true. */
ORVANE_API bool memdump(void);

#ifdef __cplusplus
} /* extern "C" */

/* Encrypts nothing: returns data and touches no memory. Its name is decorated, so C cannot call
 * it. */
ORVANE_API char* rc4Encrypt(char* key, char* data, std::uint64_t count);
#endif
