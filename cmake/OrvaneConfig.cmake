# Defines the target Orvane::Orvane.
include("${CMAKE_CURRENT_LIST_DIR}/OrvaneTargets.cmake")
