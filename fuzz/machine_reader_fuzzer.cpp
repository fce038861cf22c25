// Fuzz target: the machine-file readers. Any bytes give either a machine of
// 1 to 1024 logical processors or an error that names the file; a machine read
// back from its native writing has the same CPUID answers, registers,
// component and system report.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "sim/machine_reader.h"

namespace {

[[noreturn]] void failed(const char* what, const std::string& detail) {
    std::fprintf(stderr, "reader check failed: %s: %s\n", what, detail.c_str());
    std::abort();
}

bool sameCpuidAndRegisters(const quarnex::sim::Machine& a, const quarnex::sim::Machine& b) {
    auto sameAnswers = [](const auto& x, const auto& y) {
        if (x.size() != y.size()) return false;
        for (auto i = x.begin(), j = y.begin(); i != x.end(); ++i, ++j) {
            if (i->first != j->first || i->second.eax != j->second.eax || i->second.ebx != j->second.ebx ||
                i->second.ecx != j->second.ecx || i->second.edx != j->second.edx)
                return false;
        }
        return true;
    };
    if (a.cpus.size() != b.cpus.size() || !sameAnswers(a.commonCpuid, b.commonCpuid) || a.commonMsr != b.commonMsr)
        return false;
    for (size_t i = 0; i < a.cpus.size(); ++i) {
        if (!sameAnswers(a.cpus[i].cpuid, b.cpus[i].cpuid) || a.cpus[i].msr != b.cpus[i].msr) return false;
    }
    return a.tolmAbsent == b.tolmAbsent && a.processors == b.processors &&
           a.systemArchitecture == b.systemArchitecture &&
           a.systemType == b.systemType && a.systemLevel == b.systemLevel;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    quarnex::sim::Machine machine;
    std::string error;
    if (!quarnex::sim::readMachineText("fuzzed.txt", text, machine, error)) {
        if (error.rfind("fuzzed.txt:", 0) != 0 || error.size() <= 12) failed("error without the file name", error);
        return 0;
    }
    if (!error.empty()) failed("a machine and an error", error);
    if (machine.cpus.empty() || machine.cpus.size() > size_t(quarnex::sim::kMaxLogicalProcessors))
        failed("processor count out of range", std::to_string(machine.cpus.size()));
    if (machine.spelling != "native" && machine.spelling != "aida" && machine.spelling != "libcpuid" &&
        machine.spelling != "cpuid-r")
        failed("unknown spelling", machine.spelling);

    const std::string written = quarnex::sim::writeNativeMachine(machine, "read back");
    quarnex::sim::Machine again;
    if (!quarnex::sim::readMachineText("written.txt", written, again, error)) failed("own writing refused", error);
    if (!sameCpuidAndRegisters(machine, again)) failed("own writing reads back otherwise", written);
    return 0;
}
