# Holds the export table of LIBRARY against the interface.
cmake_minimum_required(VERSION 3.21)

# One entry for each overload. "()" marks a decorated name.
set(expected
  generateAndSaveKeyPair generateKeyPair memdump "rc4Encrypt()"
  signMessage signMessageByFile verifyMessage verifyMessageByFile)

execute_process(COMMAND ${NM} --dynamic --defined-only --demangle --format=just-symbols ${LIBRARY}
  OUTPUT_VARIABLE exported OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
string(REPLACE "\n" ";" exported "${exported}")

list(TRANSFORM exported REPLACE "\\(.*" "()")
list(SORT exported)
list(SORT expected)
if(NOT exported STREQUAL expected)
  message(FATAL_ERROR "Exported: ${exported}\nExpected: ${expected}")
endif()
