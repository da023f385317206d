// Compiles only if the public headers may come after <windows.h>.

#include <windows.h>

#include <orvane/reg_val.h>
#include <orvane/signing.h>
