#include "platform/system.h"

namespace quarnex {

namespace {
SystemSeam* installed = nullptr;
}

SystemSeam& seam() { return installed ? *installed : nativeSeam(); }

void installSeam(SystemSeam* implementation) { installed = implementation; }

}  // namespace quarnex
