// As posix/intercept.h. On Windows the library has a use for the same two macros itself.
#pragma once

#include "platform/windows/intercept.h"
