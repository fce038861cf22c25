#include "platform/system.h"

namespace quarnex {

namespace {
SystemSeam* installed = nullptr;
}

SystemSeam& seam() { return installed ? *installed : nativeSeam(); }

void installSeam(SystemSeam* implementation) { installed = implementation; }

bool SystemSeam::tolmPath(char*, size_t) { return false; }

uint32_t SystemSeam::pinnableProcessors() { return 0; }

// A 32-bit mask names no processor from 32 on: the mask is 0, which the
// system refuses.
bool SystemSeam::pinProcess(uint32_t index) { return setProcessAffinity(index < 32 ? uint32_t(1) << index : 0u); }

uint32_t SystemSeam::readMappedDword(uintptr_t linear) {
    return *reinterpret_cast<const volatile uint32_t*>(linear);
}

void SystemSeam::writeMappedDword(uintptr_t linear, uint32_t value) {
    *reinterpret_cast<volatile uint32_t*>(linear) = value;
}

bool SystemSeam::publishedAcpi(PublishedAcpi& out) {
    out = PublishedAcpi{};
    return false;
}

}  // namespace quarnex
