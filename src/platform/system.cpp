#include "platform/system.h"

namespace quarnex {

namespace {
SystemSeam* installed = nullptr;
}

SystemSeam& seam() { return installed ? *installed : nativeSeam(); }

void installSeam(SystemSeam* implementation) { installed = implementation; }

bool SystemSeam::tolmPath(char*, size_t) { return false; }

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
