# Holds the export table of LIBRARY against the interface.
cmake_minimum_required(VERSION 3.21)

set(expected
  generateAndSaveKeyPair generateKeyPair memdump
  signMessage signMessageByFile verifyMessage verifyMessageByFile)

# The decorated names, without their parameters: one entry for each overload.
list(APPEND expected "rc4Encrypt()")
foreach(member
    CRegVal CRegVal CRegVal CRegVal CRegVal CRegVal ~CRegVal
    operator= operator= operator= operator=
    SetType GetType GetSize GetRawData GetRawData
    GetValue GetValue GetValue GetValue GetValue
    SetValue SetValue SetValue SetValue SetValue
    GetFormattedValue GetUnformattedValue AllocateDataBuffer FreeDataBuffer)
  list(APPEND expected "CRegVal::${member}()")
endforeach()

execute_process(COMMAND ${NM} --dynamic --defined-only --demangle --format=just-symbols ${LIBRARY}
  OUTPUT_VARIABLE exported OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
string(REPLACE "\n" ";" exported "${exported}")

list(REMOVE_DUPLICATES exported)  # constructors and destructors have two symbols each
list(TRANSFORM exported REPLACE "\\(.*" "()")
list(SORT exported)
list(SORT expected)
if(NOT exported STREQUAL expected)
  message(FATAL_ERROR "Exported: ${exported}\nExpected: ${expected}")
endif()
