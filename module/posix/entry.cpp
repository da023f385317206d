// The loader's entry on Linux: a static object. This file is linked last, so the object is built
// after all the others and destroyed before them, at dlclose and at process exit alike.
//
// A destructor function would not do. When the process ends with the library still open from
// dlopen, those run after the static objects are gone.

#include "framework/lifetime.h"
#include "platform/resources.h"

namespace {

constexpr ResourceModule kThisModule = {};  // it ships no strings

class Attachment {
 public:
  // An initialiser cannot make dlopen fail; a module that does not start just stays detached.
  Attachment() { AttachModule(&kThisModule); }
  Attachment(const Attachment&) = delete;
  Attachment& operator=(const Attachment&) = delete;
  ~Attachment() { DetachModule(); }
};

const Attachment kAttachment;

}  // namespace
