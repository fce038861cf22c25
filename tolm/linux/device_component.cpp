// libtolm.so: the hardware-access component for Linux, over the device
// files: model-specific registers through /dev/cpu/N/msr (N the processor
// the calling thread runs on), ports through /dev/port, physical memory
// through /dev/mem. It needs root, and the msr module for the registers.
//
// The kernel's /dev/port moves single bytes: a dword written there reaches
// four byte ports, and a byte write to 0xCF8 is not the PCI configuration
// address. So on the real devices, when the process is granted the ports
// (ioperm, root), the accesses are the in and out instructions of their
// width; /dev/port serves otherwise.
//
// Every failure is a failed call: a missing or short device file, something
// else in its place (a FIFO, a socket, another device: it would block or
// fault), a range that cannot be mapped, a full mapping table. A range that
// is mapped already is handed out again, so a host that probes again and
// again keeps its slots. The device root is /dev;
// QUARNEX_TOLM_DEVICE_ROOT names another one (tests point it at regular files
// standing in for the devices; a set-user-ID host ignores it).
#define _FILE_OFFSET_BITS 64

#include <fcntl.h>
#include <pthread.h>
#include <sched.h>
#if defined(__i386__) || defined(__x86_64__)
#include <sys/io.h>
#define TOLM_PORT_INSTRUCTIONS 1
#endif
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "core/tolm_abi.h"
#include "platform/linux/device_files.h"

namespace {

constexpr const char* kDefaultDeviceRoot = "/dev";
constexpr const char* kDeviceRootVariable = "QUARNEX_TOLM_DEVICE_ROOT";
constexpr uint32_t kPortCount = 0x10000;
constexpr uint64_t kLargestOffset = uint64_t(INT64_MAX);

const char* deviceRoot() {
    const char* root = secure_getenv(kDeviceRootVariable);
    return root && *root ? root : kDefaultDeviceRoot;
}

// The in and out instructions may be used for these ports: the devices are
// the real ones and the process is granted the ports.
bool portInstructions(uint32_t port, size_t width) {
#if defined(TOLM_PORT_INSTRUCTIONS)
    return std::strcmp(deviceRoot(), kDefaultDeviceRoot) == 0 && ioperm(port, width, 1) == 0;
#else
    (void)port;
    (void)width;
    return false;
#endif
}

using quarnex::AcceptedFile;
using quarnex::kMemoryDevice;
using quarnex::kMsrDevice;
using quarnex::kPortDevice;

// Opens ROOT/`device` when it is that device or a regular file standing in
// for it; -1 on failure (also when the path does not fit).
int openDevice(const char* device, int flags, const AcceptedFile& accepted, struct stat& info) {
    char path[4096];
    const int n = std::snprintf(path, sizeof path, "%s/%s", deviceRoot(), device);
    if (n < 0 || size_t(n) >= sizeof path) return -1;
    return quarnex::openAcceptedFile(path, flags, accepted, info);
}

int openDevice(const char* device, int flags, const AcceptedFile& accepted) {
    struct stat info {};
    return openDevice(device, flags, accepted, info);
}

// Moves all `length` bytes at `offset` with pread or pwrite, or fails.
template <typename Byte, typename Transfer>
bool transferWhole(int fd, Byte* p, size_t length, uint64_t offset, Transfer transfer) {
    while (length > 0) {
        const ssize_t moved = transfer(fd, p, length, off_t(offset));
        if (moved <= 0) return false;
        p += moved;
        length -= size_t(moved);
        offset += uint64_t(moved);
    }
    return true;
}

bool readDevice(const char* device, const AcceptedFile& accepted, void* out, size_t length, uint64_t offset) {
    const int fd = openDevice(device, O_RDONLY, accepted);
    if (fd < 0) return false;
    const bool ok = transferWhole(fd, static_cast<uint8_t*>(out), length, offset, pread);
    close(fd);
    return ok;
}

// Port input of `width` bytes (little-endian); all ones on failure, as an
// unassigned port reads.
uint32_t portIn(uint32_t port, size_t width) {
    const uint32_t allOnes = width == 4 ? 0xFFFFFFFFu : (1u << (8 * width)) - 1u;
    if (port >= kPortCount || port + width > kPortCount) return allOnes;
#if defined(TOLM_PORT_INSTRUCTIONS)
    if (portInstructions(port, width)) {
        const auto p = static_cast<unsigned short>(port);
        return width == 1 ? inb(p) : width == 2 ? inw(p) : inl(p);
    }
#endif
    uint8_t bytes[4] = {0xFF, 0xFF, 0xFF, 0xFF};
    if (!readDevice("port", kPortDevice, bytes, width, port)) return allOnes;
    uint32_t value = 0;
    for (size_t i = 0; i < width; ++i) value |= uint32_t(bytes[i]) << (8 * i);
    return value;
}

void portOut(uint32_t port, uint32_t value, size_t width) {
    if (port >= kPortCount || port + width > kPortCount) return;
#if defined(TOLM_PORT_INSTRUCTIONS)
    if (portInstructions(port, width)) {
        const auto p = static_cast<unsigned short>(port);
        if (width == 1) outb(uint8_t(value), p);
        else if (width == 2) outw(uint16_t(value), p);
        else outl(value, p);
        return;
    }
#endif
    const int fd = openDevice("port", O_WRONLY, kPortDevice);
    if (fd < 0) return;
    const uint8_t bytes[4] = {uint8_t(value), uint8_t(value >> 8), uint8_t(value >> 16), uint8_t(value >> 24)};
    transferWhole(fd, bytes, width, port, pwrite);
    close(fd);
}

// The open mappings of physical memory. A token names one; 0 names none.
struct Mapping {
    void* base = nullptr;  // page-aligned start of the mmap
    size_t length = 0;
    uintptr_t linear = 0;  // the caller's address inside it
    uint32_t token = 0;
    // The range the caller asked for, the file it came from and how; a
    // request for the same gets this mapping again, one reference more.
    uint64_t address = 0;
    uint32_t requested = 0;
    dev_t device = 0;
    ino_t inode = 0;
    bool writable = false;
    uint32_t references = 0;
};
constexpr size_t kMappingSlots = 64;
Mapping mappings[kMappingSlots];
uint32_t lastToken = 0;
// A plain POSIX lock, so that the component needs no C++ runtime library
// and loads as fast as a C library.
pthread_mutex_t mappingLock = PTHREAD_MUTEX_INITIALIZER;
struct MappingGuard {
    MappingGuard() { pthread_mutex_lock(&mappingLock); }
    ~MappingGuard() { pthread_mutex_unlock(&mappingLock); }
    MappingGuard(const MappingGuard&) = delete;
    MappingGuard& operator=(const MappingGuard&) = delete;
};

TolmMapping mapPhysical(uint64_t address, uint32_t length) {
    const TolmMapping failed{0, 0};
    const long page = sysconf(_SC_PAGESIZE);
    if (length == 0 || page <= 0 || address > kLargestOffset - length) return failed;
    const uint64_t aligned = address & ~uint64_t(page - 1);
    const size_t mapLength = size_t(address - aligned) + length;

    const MappingGuard lock;
    // Only the memory device itself, or a regular file standing in for it:
    // another device mapped shared (/dev/zero) raises SIGBUS when touched.
    struct stat info {};
    bool writable = true;
    int fd = openDevice("mem", O_RDWR | O_SYNC, kMemoryDevice, info);
    if (fd < 0) {
        writable = false;
        fd = openDevice("mem", O_RDONLY | O_SYNC, kMemoryDevice, info);
    }
    if (fd < 0) return failed;
    // A regular file standing in for the device is mapped only within its
    // size: touching a page past its end would raise SIGBUS too.
    if (S_ISREG(info.st_mode) && aligned + mapLength > uint64_t(info.st_size)) {
        close(fd);
        return failed;
    }
    Mapping* slot = nullptr;
    for (Mapping& m : mappings) {
        if (m.token != 0 && m.address == address && m.requested == length && m.device == info.st_dev &&
            m.inode == info.st_ino && m.writable == writable && m.references < UINT32_MAX) {
            close(fd);
            ++m.references;
            return TolmMapping{m.linear, m.token};
        }
        if (m.token == 0 && !slot) slot = &m;
    }
    if (!slot) {
        close(fd);
        return failed;
    }
    void* base = mmap(nullptr, mapLength, PROT_READ | (writable ? PROT_WRITE : 0), MAP_SHARED, fd, off_t(aligned));
    close(fd);
    if (base == MAP_FAILED) return failed;

    if (++lastToken == 0) lastToken = 1;
    slot->base = base;
    slot->length = mapLength;
    slot->linear = reinterpret_cast<uintptr_t>(base) + uintptr_t(address - aligned);
    slot->token = lastToken;
    slot->address = address;
    slot->requested = length;
    slot->device = info.st_dev;
    slot->inode = info.st_ino;
    slot->writable = writable;
    slot->references = 1;
    return TolmMapping{slot->linear, slot->token};
}

// Releases one reference to the mapping at `linear` (with `token`, unless it
// is 0); the last one unmaps it.
int unmapPhysical(uintptr_t linear, uint32_t token, bool anyToken) {
    if (linear == 0) return 0;
    const MappingGuard lock;
    for (Mapping& m : mappings) {
        if (m.token == 0 || m.linear != linear || (!anyToken && m.token != token)) continue;
        if (--m.references == 0) {
            munmap(m.base, m.length);
            m = Mapping{};
        }
        return 1;
    }
    return 0;
}

}  // namespace

extern "C" {

int TOLM_CDECL ReadMSR(uint32_t index, uint32_t value[2]) {
    if (!value) return 0;
    const int cpu = sched_getcpu();
    if (cpu < 0) return 0;
    char device[64];
    std::snprintf(device, sizeof device, "cpu/%d/msr", cpu);
    uint8_t bytes[8];
    if (!readDevice(device, kMsrDevice, bytes, sizeof bytes, index)) return 0;
    value[0] = uint32_t(bytes[0]) | uint32_t(bytes[1]) << 8 | uint32_t(bytes[2]) << 16 | uint32_t(bytes[3]) << 24;
    value[1] = uint32_t(bytes[4]) | uint32_t(bytes[5]) << 8 | uint32_t(bytes[6]) << 16 | uint32_t(bytes[7]) << 24;
    return 1;
}

TolmMapping TOLM_CDECL MapMemEx(uint32_t physLow, uint32_t physHigh, uint32_t length) {
    return mapPhysical(uint64_t(physHigh) << 32 | physLow, length);
}

int TOLM_CDECL UnMapMemEx(uintptr_t linear, uint32_t token) { return unmapPhysical(linear, token, false); }

int TOLM_CDECL MapMem_Phys_To_Linear(uint32_t physLow, uint32_t physHigh, uint32_t length, void** buffer) {
    if (!buffer) return 0;
    if (!*buffer) return 0;
    if (!readDevice("mem", kMemoryDevice, *buffer, length, uint64_t(physHigh) << 32 | physLow)) {
        *buffer = nullptr;
        return 0;
    }
    return 1;
}

uintptr_t TOLM_CDECL MapMem(uint32_t phys, uint32_t length) { return mapPhysical(phys, length).linear; }

int TOLM_CDECL UnMapMem(uintptr_t linear) { return unmapPhysical(linear, 0, true); }

uint32_t TOLM_CDECL qv_inp(uint32_t port) { return portIn(port, 1); }
uint32_t TOLM_CDECL qv_inpw(uint32_t port) { return portIn(port, 2); }
uint32_t TOLM_CDECL qv_inpd(uint32_t port) { return portIn(port, 4); }
void TOLM_CDECL qv_outp(uint32_t port, uint32_t value) { portOut(port, value, 1); }
void TOLM_CDECL qv_outpw(uint32_t port, uint32_t value) { portOut(port, value, 2); }
void TOLM_CDECL qv_outpd(uint32_t port, uint32_t value) { portOut(port, value, 4); }

}  // extern "C"
