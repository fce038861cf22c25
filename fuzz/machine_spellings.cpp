#include "fuzz/machine_spellings.h"

#include <cstdio>
#include <map>

#include "sim/machine_reader.h"

namespace quarnex::fuzz {

namespace {

template <typename... Args>
std::string format(const char* pattern, Args... args) {
    char line[160];
    std::snprintf(line, sizeof line, pattern, args...);
    return line;
}

// What processor `cpu` answers: the shared answers under its own.
std::map<uint64_t, CpuidResult> answersOf(const sim::Machine& machine, size_t cpu) {
    std::map<uint64_t, CpuidResult> answers = machine.cpus[cpu].cpuid;
    answers.insert(machine.commonCpuid.begin(), machine.commonCpuid.end());
    return answers;
}

// A clock in MHz as the readers take it: digits, a point, the fraction.
std::string clockText(double mhz) {
    std::string text = format("%.6f", mhz);
    while (text.back() == '0') text.pop_back();
    if (text.back() == '.') text.pop_back();
    return text;
}

}  // namespace

std::string writeFullNativeMachine(const sim::Machine& m, const std::string& comment) {
    std::string out = sim::writeNativeMachine(m, comment);
    if (m.coreMhz != 1000.0) out += "clock core " + clockText(m.coreMhz) + "\n";
    if (m.apicMhz != 100.0) out += "clock apic " + clockText(m.apicMhz) + "\n";
    if (m.pmTimer == sim::PmTimerKind::bits32) out += "pmtimer 32\n";
    if (m.pmTimer == sim::PmTimerKind::stuck) out += "pmtimer stuck\n";
    if (m.acpiPm1aPort) out += format("acpi %X at %X\n", unsigned(*m.acpiPm1aPort), unsigned(m.rsdpAddress));
    for (const sim::MemoryBlock& block : m.memory) {
        for (size_t at = 0; at < block.bytes.size(); at += 16) {
            out += format("mem %X", unsigned(block.address + at));
            for (size_t i = at; i < at + 16 && i < block.bytes.size(); ++i) out += format(" %02X", block.bytes[i]);
            out += '\n';
        }
    }
    for (const auto& [key, value] : m.pci) {
        out += format("pci %u:%u.%u %X %08X\n", unsigned(key >> 16 & 0xFF), unsigned(key >> 11 & 0x1F),
                      unsigned(key >> 8 & 7), unsigned(key & 0xFC), unsigned(value));
    }
    if (m.os) {
        out += format("os %u.%u %u %u%s\n", unsigned(m.os->major), unsigned(m.os->minor), unsigned(m.os->build),
                      unsigned(m.os->platform), m.wow64 ? " wow64" : "");
    }
    return out;
}

std::string writeSystemToolDump(const sim::Machine& m) {
    std::string out;
    for (size_t cpu = 0; cpu < m.cpus.size(); ++cpu) {
        out += format("------[ Logical CPU #%u ]------\n", unsigned(cpu));
        for (const auto& [key, r] : answersOf(m, cpu)) {
            out += format("CPUID %08X: %08X-%08X-%08X-%08X [SL %02X]\n", unsigned(key >> 32), r.eax, r.ebx, r.ecx,
                          r.edx, unsigned(uint32_t(key)));
        }
    }
    // The registers as the tools list them, one value for every processor
    // (the first processor's).
    if (!m.tolmAbsent) {
        out += "------[ MSR Registers ]------\n";
        std::map<uint32_t, uint64_t> registers = m.cpus.empty() ? std::map<uint32_t, uint64_t>{} : m.cpus[0].msr;
        registers.insert(m.commonMsr.begin(), m.commonMsr.end());
        for (const auto& [index, value] : registers) {
            out += format("MSR %08X: %04X-%04X-%04X-%04X\n", unsigned(index), unsigned(value >> 48 & 0xFFFF),
                          unsigned(value >> 32 & 0xFFFF), unsigned(value >> 16 & 0xFFFF), unsigned(value & 0xFFFF));
        }
    }
    return out;
}

std::string writeLibcpuidDump(const sim::Machine& m) {
    std::string out;
    for (size_t cpu = 0; cpu < m.cpus.size(); ++cpu) {
        if (m.cpus.size() > 1) out += format("CPU #%u\n", unsigned(cpu));
        for (const auto& [key, r] : answersOf(m, cpu)) {
            const uint32_t leaf = uint32_t(key >> 32);
            const uint32_t sub = uint32_t(key);
            if (sub > 0xFFFF) continue;  // beyond what the dumps index
            if (sub != 0) {
                out += format("intel_fn%Xh[%u]=", unsigned(leaf), unsigned(sub));
            } else if (leaf >= 0x80000000u && leaf - 0x80000000u <= 0xFFFF) {
                out += format("ext_cpuid[%u]=", unsigned(leaf - 0x80000000u));
            } else if (leaf <= 0xFFFF) {
                out += format("basic_cpuid[%u]=", unsigned(leaf));
            } else {
                out += format("intel_fn%Xh[0]=", unsigned(leaf));
            }
            out += format("%08x %08x %08x %08x\n", r.eax, r.ebx, r.ecx, r.edx);
        }
    }
    return out;
}

std::string writeCpuidRDump(const sim::Machine& m) {
    std::string out;
    for (size_t cpu = 0; cpu < m.cpus.size(); ++cpu) {
        out += format("CPU %u:\n", unsigned(cpu));
        for (const auto& [key, r] : answersOf(m, cpu)) {
            out += format("   0x%08x 0x%02x: eax=0x%08x ebx=0x%08x ecx=0x%08x edx=0x%08x\n", unsigned(key >> 32),
                          unsigned(uint32_t(key)), r.eax, r.ebx, r.ecx, r.edx);
        }
    }
    return out;
}

}  // namespace quarnex::fuzz
