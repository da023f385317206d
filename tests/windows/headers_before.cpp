// Compiles only if the public headers may come before <windows.h>.

#include <orvane/reg_val.h>
#include <orvane/signing.h>

#include <windows.h>

static_assert(REG_QWORD == 11);
