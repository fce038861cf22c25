#include "fuzz/fuzzed_machine.h"

#include <algorithm>
#include <cmath>

namespace quarnex::fuzz {

namespace {

// The input is a processor-count byte, then records, each a kind byte
// (taken modulo the number of kinds, so every byte is a kind) and its fields,
// little-endian; fields cut short by the end of the input read as zeros.
enum Kind : uint8_t {
    kCommonCpuid,     // leaf, sub-leaf, EAX, EBX, ECX, EDX
    kOwnCpuid,        // processor, leaf, sub-leaf, EAX, EBX, ECX, EDX
    kCommonMsr,       // index, value (8 bytes)
    kOwnMsr,          // processor, index, value
    kMemory,          // address, length (2 bytes), the bytes
    kPci,             // configuration address, dword
    kAcpi,            // PM1a event port (2 bytes), root-pointer offset in the firmware area
    kClock,           // which (even: core, odd: APIC), thousandths of a MHz
    kPmTimer,         // kind (modulo 3: 24-bit, 32-bit, stuck)
    kTolmAbsent,      //
    kProcessors,      // count the system reports
    kSystem,          // architecture (2 bytes), type, level (2 bytes)
    kOs,              // major, minor, build, platform, wow64 (1 byte, bit 0)
    kSecondAffinity,  // affinity argument of the second detection
    kSubleafRun,      // leaf, first sub-leaf, count (2 bytes), EAX, EBX, ECX, EDX
    kKindCount
};

constexpr size_t kLargestMemoryRecord = 4096;
constexpr uint32_t kLargestSubleafRun = 1024;
constexpr uint32_t kFirmwareAreaStart = 0xF0000u;
constexpr uint32_t kRootPointerPlaces = 0xFFFECu - kFirmwareAreaStart + 1;
constexpr uint32_t kLargestClockThousandths = 1000000000u;  // a million MHz, the readers' limit

class ByteReader {
public:
    ByteReader(const uint8_t* data, size_t size) : data_(data), size_(size) {}
    bool done() const { return at_ >= size_; }
    size_t left() const { return size_ - at_; }
    uint8_t u8() { return at_ < size_ ? data_[at_++] : 0; }
    uint16_t u16() { return uint16_t(u8() | u8() << 8); }
    uint32_t u32() {
        const uint32_t low = u16();
        return low | uint32_t(u16()) << 16;
    }
    uint64_t u64() {
        const uint64_t low = u32();
        return low | uint64_t(u32()) << 32;
    }
    CpuidResult registers() {
        CpuidResult r;
        r.eax = u32();
        r.ebx = u32();
        r.ecx = u32();
        r.edx = u32();
        return r;
    }

private:
    const uint8_t* data_;
    size_t size_;
    size_t at_ = 0;
};

class ByteWriter {
public:
    void u8(uint8_t v) { bytes.push_back(v); }
    void u16(uint16_t v) {
        u8(uint8_t(v));
        u8(uint8_t(v >> 8));
    }
    void u32(uint32_t v) {
        u16(uint16_t(v));
        u16(uint16_t(v >> 16));
    }
    void u64(uint64_t v) {
        u32(uint32_t(v));
        u32(uint32_t(v >> 32));
    }
    void registers(const CpuidResult& r) {
        for (uint32_t v : {r.eax, r.ebx, r.ecx, r.edx}) u32(v);
    }
    std::vector<uint8_t> bytes;
};

void readRecord(ByteReader& in, FuzzedHost& host) {
    sim::Machine& m = host.machine;
    const size_t cpuCount = m.cpus.size();
    const uint8_t kind = uint8_t(in.u8() % kKindCount);
    switch (kind) {
    case kCommonCpuid: {
        const uint32_t leaf = in.u32();
        const uint32_t sub = in.u32();
        m.commonCpuid[sim::cpuidKey(leaf, sub)] = in.registers();
        break;
    }
    case kOwnCpuid: {
        sim::LogicalProcessor& cpu = m.cpus[in.u8() % cpuCount];
        const uint32_t leaf = in.u32();
        const uint32_t sub = in.u32();
        cpu.cpuid[sim::cpuidKey(leaf, sub)] = in.registers();
        break;
    }
    case kCommonMsr: {
        const uint32_t index = in.u32();
        m.commonMsr[index] = in.u64();
        break;
    }
    case kOwnMsr: {
        sim::LogicalProcessor& cpu = m.cpus[in.u8() % cpuCount];
        const uint32_t index = in.u32();
        cpu.msr[index] = in.u64();
        break;
    }
    case kMemory: {
        sim::MemoryBlock block;
        block.address = in.u32();
        const uint64_t room = (uint64_t(1) << 32) - block.address;  // memory ends at 4 GB
        const uint64_t length = std::min<uint64_t>({in.u16(), kLargestMemoryRecord, in.left(), room});
        block.bytes.resize(size_t(length));
        for (uint8_t& b : block.bytes) b = in.u8();
        if (!block.bytes.empty()) m.memory.push_back(std::move(block));
        break;
    }
    case kPci: {
        const uint32_t key = in.u32() & 0x00FFFFFCu;
        m.pci[key] = in.u32();
        break;
    }
    case kAcpi:
        m.acpiPm1aPort = in.u16();
        m.rsdpAddress = kFirmwareAreaStart + in.u32() % kRootPointerPlaces;
        break;
    case kClock: {
        const bool apic = in.u8() & 1;
        const double mhz = double(1 + in.u32() % kLargestClockThousandths) / 1000.0;
        (apic ? m.apicMhz : m.coreMhz) = mhz;
        break;
    }
    case kPmTimer: {
        static constexpr sim::PmTimerKind kKinds[] = {sim::PmTimerKind::bits24, sim::PmTimerKind::bits32,
                                                      sim::PmTimerKind::stuck};
        m.pmTimer = kKinds[in.u8() % 3];
        break;
    }
    case kTolmAbsent: m.tolmAbsent = true; break;
    case kProcessors: m.processors = in.u32(); break;
    case kSystem:
        m.systemArchitecture = in.u16();
        m.systemType = in.u32();
        m.systemLevel = in.u16();
        break;
    case kOs: {
        OsVersionRecord os;
        os.major = in.u32();
        os.minor = in.u32();
        os.build = in.u32();
        os.platform = in.u32();
        m.os = os;
        m.wow64 = in.u8() & 1;
        break;
    }
    case kSecondAffinity: host.secondAffinity = int32_t(in.u32()); break;
    case kSubleafRun: {
        const uint32_t leaf = in.u32();
        const uint32_t first = in.u32();
        const uint32_t count = in.u16() % kLargestSubleafRun + 1;
        const CpuidResult r = in.registers();
        for (uint32_t i = 0; i < count; ++i) m.commonCpuid[sim::cpuidKey(leaf, first + i)] = r;
        break;
    }
    default: break;
    }
}

void writeCpuid(ByteWriter& out, const std::map<uint64_t, CpuidResult>& answers, int cpu) {
    for (const auto& [key, r] : answers) {
        out.u8(cpu < 0 ? kCommonCpuid : kOwnCpuid);
        if (cpu >= 0) out.u8(uint8_t(cpu));
        out.u32(uint32_t(key >> 32));
        out.u32(uint32_t(key));
        out.registers(r);
    }
}

void writeMsr(ByteWriter& out, const std::map<uint32_t, uint64_t>& registers, int cpu) {
    for (const auto& [index, value] : registers) {
        out.u8(cpu < 0 ? kCommonMsr : kOwnMsr);
        if (cpu >= 0) out.u8(uint8_t(cpu));
        out.u32(index);
        out.u64(value);
    }
}

uint32_t clockThousandths(double mhz) {
    const double t = std::round(mhz * 1000.0);
    if (!(t >= 1.0)) return 0;
    return t >= double(kLargestClockThousandths) ? kLargestClockThousandths - 1 : uint32_t(t) - 1;
}

}  // namespace

FuzzedHost decodeHost(const uint8_t* data, size_t size) {
    ByteReader in(data, size);
    FuzzedHost host;
    host.machine.spelling = "fuzz";
    host.machine.cpus.resize(1 + in.u8() % kMaxFuzzedProcessors);
    while (!in.done()) readRecord(in, host);
    if (host.secondAffinity == 0) host.secondAffinity = 1;
    return host;
}

std::vector<uint8_t> encodeHost(const FuzzedHost& host) {
    const sim::Machine& m = host.machine;
    ByteWriter out;
    const size_t cpuCount = std::clamp<size_t>(m.cpus.size(), 1, kMaxFuzzedProcessors);
    out.u8(uint8_t(cpuCount - 1));
    writeCpuid(out, m.commonCpuid, -1);
    writeMsr(out, m.commonMsr, -1);
    for (size_t i = 0; i < cpuCount && i < m.cpus.size(); ++i) {
        writeCpuid(out, m.cpus[i].cpuid, int(i));
        writeMsr(out, m.cpus[i].msr, int(i));
    }
    for (const sim::MemoryBlock& block : m.memory) {
        for (size_t at = 0; at < block.bytes.size(); at += kLargestMemoryRecord) {
            const size_t length = std::min(kLargestMemoryRecord, block.bytes.size() - at);
            out.u8(kMemory);
            out.u32(uint32_t(block.address + at));
            out.u16(uint16_t(length));
            for (size_t i = 0; i < length; ++i) out.u8(block.bytes[at + i]);
        }
    }
    for (const auto& [key, value] : m.pci) {
        out.u8(kPci);
        out.u32(key);
        out.u32(value);
    }
    if (m.acpiPm1aPort) {
        out.u8(kAcpi);
        out.u16(*m.acpiPm1aPort);
        out.u32(m.rsdpAddress - kFirmwareAreaStart);
    }
    for (const bool apic : {false, true}) {
        out.u8(kClock);
        out.u8(apic ? 1 : 0);
        out.u32(clockThousandths(apic ? m.apicMhz : m.coreMhz));
    }
    if (m.pmTimer != sim::PmTimerKind::bits24) {
        out.u8(kPmTimer);
        out.u8(m.pmTimer == sim::PmTimerKind::bits32 ? 1 : 2);
    }
    if (m.tolmAbsent) out.u8(kTolmAbsent);
    if (m.processors) {
        out.u8(kProcessors);
        out.u32(*m.processors);
    }
    out.u8(kSystem);
    out.u16(m.systemArchitecture);
    out.u32(m.systemType);
    out.u16(m.systemLevel);
    if (m.os) {
        out.u8(kOs);
        out.u32(m.os->major);
        out.u32(m.os->minor);
        out.u32(m.os->build);
        out.u32(m.os->platform);
        out.u8(m.wow64 ? 1 : 0);
    }
    out.u8(kSecondAffinity);
    out.u32(uint32_t(host.secondAffinity));
    return out.bytes;
}

}  // namespace quarnex::fuzz
