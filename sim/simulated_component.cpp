// The simulated hardware-access component: the twelve entry points of the
// component's binary interface, served by the simulator over the machine
// description and the simulated clock.
#include <cmath>
#include <cstring>

#include "sim/simulator.h"

namespace quarnex::sim {

namespace {

// The simulator whose component is loaded; the entry points fail without one.
Simulator* owner = nullptr;

constexpr uint64_t kAddressSpace = uint64_t(1) << 32;
// The largest range one call maps or copies.
constexpr uint32_t kLargestRange = 16u << 20;

constexpr uint32_t kMsrAperf = 0xE8;

constexpr uint32_t kPciAddressPort = 0xCF8;
constexpr uint32_t kPciDataPort = 0xCFC;
constexpr uint32_t kPciEnable = 0x80000000u;

// Local-APIC registers by their offset in the APIC page.
constexpr uint32_t kApicId = 0x20;
constexpr uint32_t kApicVersion = 0x30;
constexpr uint32_t kApicLvtTimer = 0x320;
constexpr uint32_t kApicInitialCount = 0x380;
constexpr uint32_t kApicCurrentCount = 0x390;
constexpr uint32_t kApicMasked = 0x10000;

bool inApicPage(uint64_t address) {
    return address >= kApicPageAddress && address + 4 <= uint64_t(kApicPageAddress) + kApicPageLength;
}

uint32_t widthMask(int width) { return width >= 4 ? 0xFFFFFFFFu : (1u << (8 * width)) - 1u; }

// The entry points.
int TOLM_CDECL simReadMsr(uint32_t index, uint32_t value[2]) {
    return owner && value ? owner->readMsr(index, value) : 0;
}
TolmMapping TOLM_CDECL simMapMemEx(uint32_t physLow, uint32_t physHigh, uint32_t length) {
    return owner ? owner->mapMemory(uint64_t(physHigh) << 32 | physLow, length) : TolmMapping{0, 0};
}
int TOLM_CDECL simUnMapMemEx(uintptr_t linear, uint32_t token) {
    return owner ? owner->unmapMemory(linear, token) : 0;
}
int TOLM_CDECL simMapMemPhysToLinear(uint32_t physLow, uint32_t physHigh, uint32_t length, void** buffer) {
    if (!buffer) return 0;
    if (!owner) {
        *buffer = nullptr;
        return 0;
    }
    return owner->copyMemory(uint64_t(physHigh) << 32 | physLow, length, buffer);
}
uintptr_t TOLM_CDECL simMapMem(uint32_t phys, uint32_t length) {
    return owner ? owner->mapMemory(phys, length).linear : 0;
}
int TOLM_CDECL simUnMapMem(uintptr_t linear) { return owner ? owner->unmapMemory(linear) : 0; }
void TOLM_CDECL simOutp(uint32_t port, uint32_t value) {
    if (owner) owner->portOut(port, value, 1);
}
void TOLM_CDECL simOutpw(uint32_t port, uint32_t value) {
    if (owner) owner->portOut(port, value, 2);
}
void TOLM_CDECL simOutpd(uint32_t port, uint32_t value) {
    if (owner) owner->portOut(port, value, 4);
}
uint32_t TOLM_CDECL simInp(uint32_t port) { return owner ? owner->portIn(port, 1) : 0xFFu; }
uint32_t TOLM_CDECL simInpw(uint32_t port) { return owner ? owner->portIn(port, 2) : 0xFFFFu; }
uint32_t TOLM_CDECL simInpd(uint32_t port) { return owner ? owner->portIn(port, 4) : 0xFFFFFFFFu; }

constexpr TolmEntryPoints kSimulatedEntryPoints{
    .ReadMSR = simReadMsr,
    .MapMem = simMapMem,
    .UnMapMem = simUnMapMem,
    .MapMemEx = simMapMemEx,
    .UnMapMemEx = simUnMapMemEx,
    .MapMem_Phys_To_Linear = simMapMemPhysToLinear,
    .qv_outp = simOutp,
    .qv_outpw = simOutpw,
    .qv_outpd = simOutpd,
    .qv_inp = simInp,
    .qv_inpw = simInpw,
    .qv_inpd = simInpd,
};

}  // namespace

Simulator::~Simulator() {
    if (owner == this) owner = nullptr;
}

const TolmEntryPoints* Simulator::loadTolm() {
    if (machine_.tolmAbsent) return nullptr;
    owner = this;
    return &kSimulatedEntryPoints;
}

// IA32_APERF counts at the core clock like the time-stamp counter; every
// other register is the machine file's, and one it does not list fails.
int Simulator::readMsr(uint32_t index, uint32_t value[2]) {
    registersAsked_.insert(index);
    uint64_t v = 0;
    if (index == kMsrAperf) {
        v = readTimeStampCounter();
    } else if (!machine_.msrOf(currentCpu_, index, v)) {
        return 0;
    }
    value[0] = uint32_t(v);
    value[1] = uint32_t(v >> 32);
    return 1;
}

// The simulated machine has 4 GB of physical address space.
bool Simulator::grantable(uint64_t address, uint32_t length) const {
    return length != 0 && length <= kLargestRange && address + length <= kAddressSpace;
}

// Memory as the processor sees it: the local-APIC page of the current
// processor over the machine's memory.
void Simulator::readPhysical(uint64_t address, uint8_t* out, uint32_t length) {
    memory_.read(address, out, length);
    for (uint64_t at = address; at < address + length; ++at) {
        if (at < kApicPageAddress || at >= kApicPageAddress + kApicPageLength) continue;
        const uint32_t offset = uint32_t(at - kApicPageAddress);
        out[at - address] = uint8_t(readApic(offset & ~3u) >> (8 * (offset & 3)));
    }
}

TolmMapping Simulator::mapMemory(uint64_t address, uint32_t length) {
    const bool granted = grantable(address, length);
    memoryRequests_.push_back({address, length, false, granted});
    if (!granted) return TolmMapping{0, 0};
    const uint32_t token = nextToken_++;
    Mapping& mapping = mappings_[token];
    mapping.address = address;
    mapping.bytes.resize(length);
    readPhysical(address, mapping.bytes.data(), length);
    return TolmMapping{reinterpret_cast<uintptr_t>(mapping.bytes.data()), token};
}

int Simulator::unmapMemory(uintptr_t linear, uint32_t token) {
    auto it = mappings_.find(token);
    if (it == mappings_.end() || reinterpret_cast<uintptr_t>(it->second.bytes.data()) != linear) return 0;
    mappings_.erase(it);
    return 1;
}

int Simulator::unmapMemory(uintptr_t linear) {
    for (const auto& [token, mapping] : mappings_) {
        if (reinterpret_cast<uintptr_t>(mapping.bytes.data()) == linear) return unmapMemory(linear, token);
    }
    return 0;
}

int Simulator::copyMemory(uint64_t address, uint32_t length, void** buffer) {
    const bool granted = *buffer != nullptr && grantable(address, length);
    memoryRequests_.push_back({address, length, true, granted});
    if (!granted) {
        *buffer = nullptr;
        return 0;
    }
    readPhysical(address, static_cast<uint8_t*>(*buffer), length);
    return 1;
}

std::vector<Simulator::MemoryRequest> Simulator::openMappings() const {
    std::vector<MemoryRequest> open;
    for (const auto& [token, mapping] : mappings_) {
        open.push_back({mapping.address, uint32_t(mapping.bytes.size()), false, true});
    }
    return open;
}

Simulator::Mapping* Simulator::mappingAt(uintptr_t linear, uint64_t& address) {
    for (auto& [token, mapping] : mappings_) {
        const uintptr_t base = reinterpret_cast<uintptr_t>(mapping.bytes.data());
        if (linear >= base && linear - base + 4 <= mapping.bytes.size()) {
            address = mapping.address + (linear - base);
            return &mapping;
        }
    }
    return nullptr;
}

// A dword of a mapping: the APIC registers answer live; other memory is the
// mapping's bytes. An address outside every mapping reads 0.
uint32_t Simulator::readMappedDword(uintptr_t linear) {
    uint64_t address = 0;
    Mapping* mapping = mappingAt(linear, address);
    if (!mapping) return 0;
    if (inApicPage(address)) return readApic(uint32_t(address - kApicPageAddress));
    uint32_t value = 0;
    std::memcpy(&value, reinterpret_cast<const void*>(linear), 4);
    return value;
}

void Simulator::writeMappedDword(uintptr_t linear, uint32_t value) {
    uint64_t address = 0;
    Mapping* mapping = mappingAt(linear, address);
    if (!mapping) return;
    if (inApicPage(address)) {
        writeApic(uint32_t(address - kApicPageAddress), value);
        return;
    }
    std::memcpy(reinterpret_cast<void*>(linear), &value, 4);
}

// The registers are dwords at 16-byte boundaries; the other dwords read 0.
// The timer counts down from the initial count at `clock apic`, divide-by-1
// whatever the divide configuration says; the current count is not stored.
uint32_t Simulator::readApic(uint32_t offset) {
    ApicRegisters& apic = apic_[size_t(currentCpu_)];
    if (offset % 16 != 0) return 0;
    switch (offset) {
    case kApicId: return machine_.cpuidOf(currentCpu_, 1, 0).ebx & 0xFF000000u;
    case kApicVersion: return 0x00050014u;
    case kApicInitialCount: return apic.initialCount;
    case kApicCurrentCount: {
        const double counted = std::floor(machine_.apicMhz * double(ticks_ - apic.initialCountTicks) / kPmTimerMhz);
        return uint32_t(uint64_t(apic.initialCount) - uint64_t(counted));
    }
    default: break;
    }
    auto it = apic.stored.find(offset);
    if (it != apic.stored.end()) return it->second;
    return offset >= kApicLvtTimer && offset <= 0x370 ? kApicMasked : 0;
}

void Simulator::writeApic(uint32_t offset, uint32_t value) {
    ApicRegisters& apic = apic_[size_t(currentCpu_)];
    if (offset % 16 != 0 || offset == kApicId || offset == kApicVersion || offset == kApicCurrentCount) return;
    if (offset == kApicInitialCount) {
        apic.initialCount = value;
        apic.initialCountTicks = ticks_;
        return;
    }
    apic.stored[offset] = value;
}

// Each read of the timer port adds one tick, then answers the count.
uint32_t Simulator::readPmTimer() {
    ++pmTimerReads_;
    ++ticks_;
    switch (machine_.pmTimer) {
    case PmTimerKind::bits24: return uint32_t(ticks_ & 0xFFFFFFu);
    case PmTimerKind::bits32: return uint32_t(ticks_);
    case PmTimerKind::stuck: break;
    }
    return 0xFFFFFFFFu;
}

// A data port reads its byte lane of the selected configuration dword;
// registers the file does not list read all ones.
uint32_t Simulator::pciIn(uint32_t port) {
    if (!(pciAddress_ & kPciEnable)) return 0xFFFFFFFFu;
    auto it = pci_.find(pciAddress_ & 0x00FFFFFCu);
    const uint32_t dword = it == pci_.end() ? 0xFFFFFFFFu : it->second;
    return dword >> (8 * (port - kPciDataPort));
}

void Simulator::pciOut(uint32_t port, uint32_t value, int width) {
    if (!(pciAddress_ & kPciEnable)) return;
    const uint32_t key = pciAddress_ & 0x00FFFFFCu;
    auto it = pci_.find(key);
    uint32_t dword = it == pci_.end() ? 0xFFFFFFFFu : it->second;
    const int shift = 8 * int(port - kPciDataPort);
    const uint32_t mask = widthMask(width) << shift;
    dword = (dword & ~mask) | ((value << shift) & mask);
    pci_[key] = dword;
}

uint32_t Simulator::portIn(uint32_t port, int width) {
    port &= 0xFFFFu;
    uint32_t value = 0xFFFFFFFFu;
    if (pmTimerPort_ && port == *pmTimerPort_) {
        value = readPmTimer();
    } else if (port == kPciAddressPort && width == 4) {
        value = pciAddress_;
    } else if (port >= kPciDataPort && port <= kPciDataPort + 3) {
        value = pciIn(port);
    }
    return value & widthMask(width);
}

void Simulator::portOut(uint32_t port, uint32_t value, int width) {
    port &= 0xFFFFu;
    if (port == kPciAddressPort && width == 4) {
        pciAddress_ = value;
    } else if (port >= kPciDataPort && port <= kPciDataPort + 3) {
        pciOut(port, value, width);
    }
}

}  // namespace quarnex::sim
