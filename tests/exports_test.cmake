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

function(run output)
  execute_process(COMMAND ${ARGN}
    OUTPUT_VARIABLE text OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
  set(${output} "${text}" PARENT_SCOPE)
endfunction()

if(LIBRARY MATCHES "\\.dll$")
  run(headers ${OBJDUMP} --private-headers ${LIBRARY})

  string(REGEX MATCHALL "DLL Name: [^\n]+" imports "${headers}")
  list(FILTER imports EXCLUDE REGEX ": (ADVAPI32|KERNEL32|USER32|msvcrt)\\.dll")
  if(imports)
    message(FATAL_ERROR "Needs more than the system's DLLs: ${imports}")
  endif()

  # An entry of the table begins with its number in brackets and ends with its name. Any other
  # line is a heading.
  string(REGEX MATCH "Name Pointer\\] Table[^\n]*\n((\t[^\n]+\n)+)" table "${headers}")
  string(REGEX MATCHALL "\t\\[ *[0-9]+\\][^\n]+" symbols "${CMAKE_MATCH_1}")
  list(TRANSFORM symbols REPLACE ".* " "")
  string(REGEX REPLACE "objdump$" "c++filt" demangler ${OBJDUMP})
  run(exported ${demangler} --no-strip-underscore ${symbols})
else()
  run(exported ${NM} --dynamic --defined-only --demangle --format=just-symbols ${LIBRARY})
endif()
string(REPLACE "\n" ";" exported "${exported}")

list(REMOVE_DUPLICATES exported)  # constructors and destructors have two symbols each
list(TRANSFORM exported REPLACE "\\(.*" "()")
list(SORT exported)
list(SORT expected)
if(NOT exported STREQUAL expected)
  message(FATAL_ERROR "Exported: ${exported}\nExpected: ${expected}")
endif()
